/*
 * Picks the user data folder by the XDG rules. XDG_DATA_HOME is used when it is absolute, else
 * HOME/.local/share, each with the program's subfolder added. Without HOME, an error text is
 * returned instead.
 */
#include "platform/UserDataFolder.h"
#include "platform/Utf8Path.h"

UserDataFolder XdgUserDataFolder(const std::map<std::string, std::string>& env) {
  const auto xdg = env.find("XDG_DATA_HOME");
  if (xdg != env.end() && PathFromUtf8(xdg->second).is_absolute()) {
    return {PathFromUtf8(xdg->second) / "velmora", ""};
  }
  const auto home = env.find("HOME");
  if (home == env.end() || home->second.empty()) {
    return {{}, "HOME is not set"};
  }
  return {PathFromUtf8(home->second) / ".local" / "share" / "velmora", ""};
}
