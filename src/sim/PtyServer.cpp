#include "sim/PtyServer.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/PosixPseudoTerminal.h"
#include "sim/BoxModel.h"

namespace {

constexpr int kPollMs = 20;

// The line must carry bytes unchanged even before a client sets it up.
void MakeSlaveRaw(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  termios tio{};
  if (tcgetattr(fd, &tio) == 0) {
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
  }
  close(fd);
}

}  // namespace

PtyServer::~PtyServer() {
  if (m_master >= 0) {
    close(m_master);
  }
}

bool PtyServer::Open() {
  m_master = OpenPseudoTerminal(m_slavePath);
  if (m_master < 0) {
    return false;
  }
  MakeSlaveRaw(m_slavePath);
  return true;
}

// Writes what the box has to say; a client that stops reading must not hold the server.
bool PtyServer::FlushPending(const std::atomic<bool>& stop) {
  while (!m_pending.empty() && !stop) {
    const ssize_t w = write(m_master, m_pending.data(), m_pending.size());
    if (w > 0) {
      m_pending.erase(0, static_cast<size_t>(w));
      continue;
    }
    if (w < 0 && errno != EAGAIN && errno != EINTR) {
      m_pending.clear();  // no client on the line: the bytes are lost, as on a cable
      return false;
    }
    pollfd pfd{m_master, POLLOUT, 0};
    poll(&pfd, 1, kPollMs);
  }
  return true;
}

PtyServer::TimePoint PtyServer::LineTime(TimePoint from, TimePoint& lineFree, size_t n) const {
  constexpr int64_t kBitsPerByte = 10;
  const auto duration =
      std::chrono::microseconds(static_cast<int64_t>(n) * kBitsPerByte * 1000000 / m_lineBaud);
  lineFree = std::max(from, lineFree) + duration;
  return lineFree;
}

void PtyServer::Serve(BoxModel& box, const std::atomic<bool>& stop) {
  uint8_t buffer[4096];
  while (!stop) {
    pollfd pfd{m_master, POLLIN, 0};
    const int ready = poll(&pfd, 1, kPollMs);
    if (ready <= 0) {
      continue;
    }
    if (!(pfd.revents & POLLIN)) {
      // No client has the slave open; wait for one.
      poll(nullptr, 0, kPollMs);
      continue;
    }
    const ssize_t n = read(m_master, buffer, sizeof buffer);
    if (n <= 0) {
      poll(nullptr, 0, kPollMs);
      continue;
    }
    if (m_lineBaud > 0) {
      std::this_thread::sleep_until(
          LineTime(std::chrono::steady_clock::now(), m_inboundFree, static_cast<size_t>(n)));
    }
    const auto reply = box.Receive(buffer, static_cast<size_t>(n));
    if (m_lineBaud > 0 && !reply.empty()) {
      std::this_thread::sleep_until(
          LineTime(std::chrono::steady_clock::now(), m_outboundFree, reply.size()));
    }
    m_pending.append(reply.begin(), reply.end());
    FlushPending(stop);
  }
}
