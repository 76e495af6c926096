#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Names of the regular files directly inside folder whose names end in extension (e.g. ".bin"),
// letters compared without regard to case as the desktop's file dialogs do. Sorted by name, so
// every run sees the files in the same order. A folder that cannot be read lists nothing.
std::vector<std::string> ListFilesWithExtension(const std::filesystem::path& folder,
                                                std::string_view extension);
