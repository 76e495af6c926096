/*
 * Reads a regular file, whole or just its head, through a descriptor that closes itself.
 * ReadRegularFile opens without blocking and uses fstat to check that it opened a regular file
 * and, for a whole read, that its size fits the limit. It then makes the descriptor blocking and
 * hands a retrying read callback to ReadUpTo or ReadHead. ReadWholeFile and ReadFileHead only
 * choose the extent.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/BoundedRead.h"
#include "platform/WholeFile.h"

namespace {

// Owns the descriptor from open and closes it on every return path; the negative result of a
// failed open is never closed.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(int fd) : m_fd(fd) {}
  ~ReadDescriptor() {
    if (m_fd >= 0) {
      close(m_fd);
    }
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  int Fd() const { return m_fd; }

 private:
  int m_fd;
};

WholeFileRead ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                              ReadExtent extent) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; the check after it
  // refuses the FIFO, and the flag is cleared before a regular file is read.
  const ReadDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Fd() < 0) {
    return FileReadFailure(errno);
  }
  struct stat status {};
  if (fstat(file.Fd(), &status) != 0) {
    return FileReadFailure(errno);
  }
  if (!S_ISREG(status.st_mode)) {
    return FileReadRefusal(FileReadOutcome::kNotRegular);
  }
  if (extent == ReadExtent::kWhole && static_cast<uintmax_t>(status.st_size) > maxBytes) {
    return FileReadRefusal(FileReadOutcome::kTooLong);
  }
  const int flags = fcntl(file.Fd(), F_GETFL);
  if (flags < 0 || fcntl(file.Fd(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return FileReadFailure(errno);
  }
  // Retries a read cut short by a signal; any other failure comes back as the negated errno, and 0
  // means end of file.
  const ReadSome readSome = [&](uint8_t* into, size_t room) -> std::ptrdiff_t {
    for (;;) {
      const ssize_t got = read(file.Fd(), into, room);
      if (got >= 0) {
        return got;
      }
      if (errno != EINTR) {
        return -errno;
      }
    }
  };
  return extent == ReadExtent::kWhole ? ReadUpTo(maxBytes, readSome) : ReadHead(maxBytes, readSome);
}

}  // namespace

WholeFileRead ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, ReadExtent::kWhole);
}

WholeFileRead ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, ReadExtent::kHead);
}
