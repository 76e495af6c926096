/*
 * Runs a simulated box on the master side of a pseudo-terminal whose other side a client opens by
 * Path(). The constructor opens the terminal, sets the client side raw, then starts a thread
 * running Serve. Serve polls the master and feeds each byte to a request frame receiver. When a
 * frame completes, ReplyTo picks the reply and WriteAll sends it. The destructor sets m_stop
 * before joining, and both loops test it, so the thread ends within about one poll period.
 */
#include "StatusReplyBox.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/CommandCodes.h"
#include "link/FrameCodec.h"
#include "platform/PosixPseudoTerminal.h"

namespace {

// Poll timeout in milliseconds; it bounds how long Serve and WriteAll take to notice m_stop.
constexpr int kPollMs = 20;

SimOptions OptionsOf(uint8_t modelCode) {
  SimOptions options;
  options.modelCode = modelCode;
  return options;
}

// The line carries bytes unchanged even before the client sets it up.
void MakeRaw(const std::string& path) {
  // The client side is opened only to change its attributes and is closed again; if it cannot be
  // opened, the line keeps its default settings.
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

StatusReplyBox::StatusReplyBox(uint8_t modelCode, std::vector<uint8_t> statusRecord)
    : m_box(OptionsOf(modelCode)), m_status(std::move(statusRecord)) {
  // On failure the path is cleared so Path() reads empty, and no thread is started; the destructor
  // then has nothing to join or close.
  m_master = OpenPseudoTerminal(m_path);
  if (m_master < 0) {
    m_path.clear();
    return;
  }
  MakeRaw(m_path);
  m_thread = std::thread([this] { Serve(); });
}

StatusReplyBox::~StatusReplyBox() {
  m_stop = true;
  if (m_thread.joinable()) {
    m_thread.join();
  }
  if (m_master >= 0) {
    close(m_master);
  }
}

std::vector<uint8_t> StatusReplyBox::ReplyTo(const std::vector<uint8_t>& frame, uint8_t code,
                                             bool ok) {
  // Only a frame that decoded correctly gets the stored record; a damaged frame carrying the
  // status code still goes to the model.
  if (ok && code == kCmdReadStatus) {
    return EncodeFrame(kStatusAccepted, m_status);
  }
  return m_box.Receive(frame.data(), frame.size());
}

void StatusReplyBox::WriteAll(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  // The stop test lets teardown cut a reply short, rather than block on a line nobody reads.
  while (done < bytes.size() && !m_stop) {
    const ssize_t w = write(m_master, bytes.data() + done, bytes.size() - done);
    if (w > 0) {
      done += static_cast<size_t>(w);
    } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
      return;  // no client on the line
    } else {
      pollfd pfd{m_master, POLLOUT, 0};
      poll(&pfd, 1, kPollMs);
    }
  }
}

void StatusReplyBox::Serve() {
  std::vector<uint8_t> payload(kMaxPayload);
  FrameReceiver receiver(FrameReceiver::Accept::Requests, payload.data(), payload.size());
  std::vector<uint8_t> frame;
  uint8_t buffer[4096];
  while (!m_stop) {
    pollfd pfd{m_master, POLLIN, 0};
    if (poll(&pfd, 1, kPollMs) <= 0) {
      continue;
    }
    // Without POLLIN (for example a hang-up while no client is open), n is -1; poll then returns
    // at once, so the extra wait below keeps the loop from spinning.
    const ssize_t n = (pfd.revents & POLLIN) != 0 ? read(m_master, buffer, sizeof buffer) : -1;
    if (n <= 0) {
      // No client has the line open yet.
      poll(nullptr, 0, kPollMs);
      continue;
    }
    for (ssize_t k = 0; k < n; ++k) {
      // The raw bytes are kept alongside the receiver so the model can be handed the whole frame;
      // bytes after a completed frame start the next one, even across reads.
      frame.push_back(buffer[k]);
      if (receiver.Feed(buffer[k])) {
        WriteAll(ReplyTo(frame, receiver.Status(), receiver.Ok()));
        frame.clear();
      }
    }
  }
}
