#pragma once

#include <map>
#include <optional>
#include <string>

// The desktop folder by the XDG rules: XDG_DESKTOP_DIR from env, else from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else ~/Desktop. Empty when the folder
// found does not exist. env holds the environment variables used.
std::optional<std::string> DesktopFolderFrom(const std::map<std::string, std::string>& env);
