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

// The same for every entry directly inside folder, whatever it is (a folder, FIFO, device or
// dangling link as well), for callers that refuse such an entry rather than pass it over.
std::vector<std::string> ListEntriesWithExtension(const std::filesystem::path& folder,
                                                  std::string_view extension);
