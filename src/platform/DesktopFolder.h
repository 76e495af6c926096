#pragma once

#include <map>
#include <optional>
#include <string>

// The user's desktop folder by the XDG rules: XDG_DESKTOP_DIR from the environment, else
// from $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else ~/Desktop. Empty when the
// folder found does not exist.
std::optional<std::string> DesktopFolder();

// The same rule on explicit values, for tests: env holds the environment variables used.
std::optional<std::string> DesktopFolderFrom(const std::map<std::string, std::string>& env);
