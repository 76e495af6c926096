#pragma once

#include <filesystem>
#include <map>
#include <string>

// The per-user folder where the programs keep their firmware, logos and configurations when no
// other place is given.
struct UserDataFolder {
  std::filesystem::path path;  // empty when the system names none
  std::string missing;         // then why, e.g. "HOME is not set"
};

// The XDG rule on the given environment: $XDG_DATA_HOME/velmora, XDG_DATA_HOME taken only
// when absolute, by default $HOME/.local/share/velmora.
UserDataFolder XdgUserDataFolder(const std::map<std::string, std::string>& env);

// The system's own place: the XDG rule on the process's environment on Linux; on Windows the
// local application data known folder with Velmora in it.
UserDataFolder SystemUserDataFolder();
