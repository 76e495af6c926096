#include "platform/PortHolders.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The pid a /proc entry names, or 0 for the entries that are not processes.
int PidOf(const fs::path& entry) {
  const std::string name = entry.filename().string();
  if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::stoi(name);
}

// The first word of the command line, which every user may read, unlike the program's link.
std::string ProgramName(const fs::path& process) {
  std::ifstream commandLine(process / "cmdline", std::ios::binary);
  std::string first;
  std::getline(commandLine, first, '\0');
  return fs::path(first).filename().string();
}

bool HasOpen(const fs::path& process, const fs::path& port) {
  std::error_code error;
  for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end;
       fd.increment(error)) {
    std::error_code unreadable;
    if (fs::read_symlink(fd->path(), unreadable) == port) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The descriptors link to the device itself, so a port given as a link is followed first.
std::vector<PortHolder> FindPortHolders(const std::string& path) {
  std::vector<PortHolder> holders;
  std::error_code error;
  const fs::path port = fs::weakly_canonical(path, error);
  if (error) {
    return holders;
  }
  const int self = static_cast<int>(getpid());
  for (fs::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    const int pid = PidOf(entry->path());
    if (pid != 0 && pid != self && HasOpen(entry->path(), port)) {
      holders.push_back({pid, ProgramName(entry->path())});
    }
  }
  return holders;
}
