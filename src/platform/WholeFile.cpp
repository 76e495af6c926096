#include "platform/WholeFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

std::string WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const bool opened = out.is_open();
  if (opened) {
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out.fail()) {
      return "";
    }
  }
  // The file streams leave the system's reason in errno.
  const int reason = errno != 0 ? errno : EIO;
  std::error_code ignored;
  // A file that could not even be opened was not touched and stays.
  if (opened && std::filesystem::is_regular_file(path, ignored)) {
    std::filesystem::remove(path, ignored);
  }
  return std::generic_category().message(reason);
}
