#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "platform/SerialPort.h"

namespace {

constexpr int kReadWaitMs = 1;

class TermiosSerialPort : public SerialPort {
 public:
  explicit TermiosSerialPort(int fd) : m_fd(fd) {}
  ~TermiosSerialPort() override {
    // Bytes a stalled line never took are dropped: closing a terminal waits for its output
    // to drain, for up to half a minute on a USB serial port.
    tcflush(m_fd, TCOFLUSH);
    ioctl(m_fd, TIOCNXCL);
    close(m_fd);
  }

  int ReadByte() override {
    const int byte = ReadWithin(kReadWaitMs);
    if (byte == kHungUp) {
      // A hung-up line reports at once; keep the caller's pace of one wait per read.
      poll(nullptr, 0, kReadWaitMs);
    }
    return byte < 0 ? -1 : byte;
  }

  int ReadWaitingByte() override {
    const int byte = ReadWithin(0);
    return byte < 0 ? -1 : byte;
  }

  // The descriptor is non-blocking: a line whose far side stopped reading (a wedged adapter,
  // a full output queue) would otherwise hold write() for ever and freeze the caller.
  bool Write(const uint8_t* data, size_t n) override {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(WriteTimeLimitMs(n));
    size_t done = 0;
    while (done < n) {
      const ssize_t w = write(m_fd, data + done, n - done);
      if (w > 0) {
        done += static_cast<size_t>(w);
        continue;
      }
      if (w < 0 && errno == EINTR) {
        continue;
      }
      if (w == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        return false;
      }
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
      if (left.count() <= 0) {
        return false;
      }
      pollfd pfd{m_fd, POLLOUT, 0};
      poll(&pfd, 1, static_cast<int>(left.count()));
    }
    return true;
  }

 private:
  static constexpr int kSilent = -1;
  static constexpr int kHungUp = -2;

  int ReadWithin(int waitMs) {
    pollfd pfd{m_fd, POLLIN, 0};
    if (poll(&pfd, 1, waitMs) <= 0) {
      return kSilent;
    }
    uint8_t byte = 0;
    if ((pfd.revents & POLLIN) && read(m_fd, &byte, 1) == 1) {
      return byte;
    }
    return kHungUp;
  }

  int m_fd;
};

PortOpenError ClassifyOpenErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return PortOpenError::Missing;
    case EACCES:
    case EPERM:
      return PortOpenError::Permission;
    case EBUSY:
      return PortOpenError::Busy;
    default:
      return PortOpenError::Other;
  }
}

PortOpenResult Failure(PortOpenError error, int err, int fd) {
  if (fd >= 0) {
    close(fd);
  }
  PortOpenResult result;
  result.error = error;
  result.systemError = err;
  return result;
}

// Raw 8N1 at 115200; the hardware flow-control setting is kept as the port reports it.
bool ApplyLineSettings(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) {
    return false;
  }
  const tcflag_t hardwareFlow = tio.c_cflag & CRTSCTS;
  cfmakeraw(&tio);
  tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CREAD | CLOCAL | hardwareFlow;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, B115200);
  cfsetospeed(&tio, B115200);
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

PortOpenResult OpenSerialPort(const std::string& path) {
  // Non-blocking, and kept so: a line without carrier cannot hold the open, reads poll, and
  // writes wait for room only up to their time limit.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return Failure(ClassifyOpenErrno(err), err, -1);
  }
  if (!isatty(fd)) {
    return Failure(PortOpenError::NotATerminal, ENOTTY, fd);
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    return Failure(err == EWOULDBLOCK ? PortOpenError::Busy : PortOpenError::Other, err, fd);
  }
  if (ioctl(fd, TIOCEXCL) != 0) {
    const int err = errno;
    return Failure(PortOpenError::Other, err, fd);
  }
  if (!ApplyLineSettings(fd)) {
    const int err = errno;
    ioctl(fd, TIOCNXCL);
    return Failure(PortOpenError::NotATerminal, err, fd);
  }
  PortOpenResult result;
  result.port = std::make_unique<TermiosSerialPort>(fd);
  return result;
}
