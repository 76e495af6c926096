/*
 * Lists the names in one folder that end in an extension, ignoring case, sorted by byte value.
 * Both public lists share one walk of the folder and differ only in the filter each entry must
 * pass.
 */
#include "service/FileListing.h"

#include <algorithm>
#include <cctype>

#include "platform/Utf8Path.h"

namespace {

// Lowers both sides and compares the last ending.size() characters, so "LOGO.BIN" ends in ".bin";
// an empty ending matches every name.
bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) {
    return false;
  }
  return std::equal(
      ending.begin(), ending.end(), name.end() - ending.size(),
      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Names of the entries directly inside folder ending in extension, sorted, that pass keep.
template <typename Keep>
std::vector<std::string> ListNames(const std::filesystem::path& folder, std::string_view extension,
                                   Keep keep) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // The walk stops at the first error, and the names gathered before it are still sorted and
  // returned.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = PathToUtf8(it->path().filename());
    if (EndsWithIgnoringCase(name, extension) && keep(*it)) {
      names.push_back(std::move(name));
    }
  }
  // std::sort compares bytes, so "Z.bin" comes before "a.bin".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> ListFilesWithExtension(const std::filesystem::path& folder,
                                                std::string_view extension) {
  return ListNames(folder, extension, [](const std::filesystem::directory_entry& entry) {
    std::error_code typeError;
    return entry.is_regular_file(typeError);
  });
}

std::vector<std::string> ListEntriesWithExtension(const std::filesystem::path& folder,
                                                  std::string_view extension) {
  return ListNames(folder, extension, [](const std::filesystem::directory_entry&) { return true; });
}
