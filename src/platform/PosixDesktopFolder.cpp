/*
 * Finds the desktop folder from HOME, XDG_DESKTOP_DIR and XDG_CONFIG_HOME, which are gathered into
 * a map so that DesktopFolderFrom can be given any environment. An explicit XDG_DESKTOP_DIR wins.
 * Otherwise the XDG_DESKTOP_DIR line of user-dirs.dirs under the config folder is used, then
 * HOME/Desktop. The result is returned only when it is an existing directory.
 */
#include "platform/DesktopFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/XdgDesktopFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Lookup(const std::map<std::string, std::string>& env, const std::string& name) {
  const auto it = env.find(name);
  return it == env.end() ? std::string() : it->second;
}

// user-dirs.dirs holds lines like XDG_DESKTOP_DIR="$HOME/Desktop".
std::string FromUserDirsFile(const fs::path& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_DESKTOP_DIR=";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) {
      continue;
    }
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // A leading $HOME is replaced by home, so $HOME/Desktop with home /home/u gives
    // /home/u/Desktop; other variables are kept as written.
    if (value.rfind("$HOME", 0) == 0) {
      value = home + value.substr(5);
    }
    return value;
  }
  return {};
}

}  // namespace

std::optional<std::string> DesktopFolderFrom(const std::map<std::string, std::string>& env) {
  const std::string home = Lookup(env, "HOME");
  std::string folder = Lookup(env, "XDG_DESKTOP_DIR");
  // Without HOME no fallback is tried, so an unset XDG_DESKTOP_DIR gives no folder.
  if (folder.empty() && !home.empty()) {
    std::string config = Lookup(env, "XDG_CONFIG_HOME");
    if (config.empty()) {
      config = home + "/.config";
    }
    folder = FromUserDirsFile(fs::path(config) / "user-dirs.dirs", home);
    if (folder.empty()) {
      folder = home + "/Desktop";
    }
  }
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    return std::nullopt;
  }
  return folder;
}

std::optional<std::string> DesktopFolder() {
  std::map<std::string, std::string> env;
  for (const char* name : {"HOME", "XDG_DESKTOP_DIR", "XDG_CONFIG_HOME"}) {
    if (const char* value = std::getenv(name)) {
      env[name] = value;
    }
  }
  return DesktopFolderFrom(env);
}
