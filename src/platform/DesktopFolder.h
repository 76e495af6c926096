#pragma once

#include <optional>
#include <string>

// The user's desktop folder: by the XDG rules on Linux (XdgDesktopFolder.h), from the shell's
// known folder on Windows. Empty when the folder found does not exist.
std::optional<std::string> DesktopFolder();
