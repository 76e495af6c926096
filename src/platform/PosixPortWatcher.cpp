// inotify on the folders rather than the device manager's monitor: it needs no library,
// and it also sees what the device manager never announces, such as a link to a
// pseudo-terminal made in any folder named by --port.
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "platform/PortWatcher.h"

namespace {

// A node appears (created, or renamed into place as `ln -sf` does), or the device manager
// gives a new node its group and mode after the kernel made it for root alone.
constexpr uint32_t kAppearMask = IN_CREATE | IN_MOVED_TO | IN_ATTRIB;
constexpr const char* kDeviceFolder = "/dev";
// Every serial port the kernel makes in /dev is named tty..., USB ones included.
constexpr const char* kSerialNamePrefix = "tty";

// The names watched in one folder; empty means every name with the serial prefix.
using WatchedNames = std::set<std::string>;

class InotifyPortWatcher : public PortWatcher {
 public:
  InotifyPortWatcher(int inotify, int stop, std::map<int, WatchedNames> watches,
                     std::function<void()> onPortAppeared)
      : m_inotify(inotify),
        m_stop(stop),
        m_watches(std::move(watches)),
        m_onPortAppeared(std::move(onPortAppeared)),
        m_thread([this] { Run(); }) {}

  ~InotifyPortWatcher() override {
    const uint64_t one = 1;
    if (write(m_stop, &one, sizeof one) != sizeof one) {
      // The descriptor cannot refuse one count; the thread would otherwise wait forever.
      std::terminate();
    }
    m_thread.join();
    close(m_stop);
    close(m_inotify);
  }

 private:
  void Run() {
    pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
    for (;;) {
      // A signal handled on this thread (the demo's plug signals, a debugger) interrupts the
      // wait; the watch must outlive it.
      const int ready = poll(fds, 2, -1);
      if (ready < 0 && errno == EINTR) {
        continue;
      }
      if (ready < 0 || (fds[1].revents & POLLIN)) {
        return;
      }
      if ((fds[0].revents & POLLIN) && ReadAppeared()) {
        m_onPortAppeared();
      }
    }
  }

  // Reads the waiting events; true when one of them is a watched name.
  bool ReadAppeared() {
    alignas(inotify_event) char buffer[4096];
    const ssize_t n = read(m_inotify, buffer, sizeof buffer);
    bool appeared = false;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      appeared = appeared || (event->len > 0 && IsWatched(event->wd, event->name));
    }
    return appeared;
  }

  bool IsWatched(int watch, const std::string& name) const {
    const auto found = m_watches.find(watch);
    if (found == m_watches.end()) {
      return false;
    }
    return found->second.empty() ? name.starts_with(kSerialNamePrefix)
                                 : found->second.count(name) > 0;
  }

  int m_inotify;
  int m_stop;
  std::map<int, WatchedNames> m_watches;
  std::function<void()> m_onPortAppeared;
  std::thread m_thread;
};

}  // namespace

std::unique_ptr<PortWatcher> WatchForPorts(const std::vector<std::string>& explicitPorts,
                                           std::function<void()> onPortAppeared) {
  std::map<std::string, WatchedNames> folders;
  for (const auto& port : explicitPorts) {
    const std::filesystem::path path(port);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    folders[folder.string()].insert(path.filename().string());
  }
  if (explicitPorts.empty()) {
    folders[kDeviceFolder] = {};
  }
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify < 0) {
    return nullptr;
  }
  const int stop = eventfd(0, EFD_CLOEXEC);
  if (stop < 0) {
    close(inotify);
    return nullptr;
  }
  std::map<int, WatchedNames> watches;
  for (auto& [folder, names] : folders) {
    // A folder that does not exist cannot be watched; the timed attempt still covers it.
    const int watch = inotify_add_watch(inotify, folder.c_str(), kAppearMask | IN_ONLYDIR);
    if (watch >= 0) {
      watches[watch].insert(names.begin(), names.end());
    }
  }
  if (watches.empty()) {
    close(stop);
    close(inotify);
    return nullptr;
  }
  return std::make_unique<InotifyPortWatcher>(inotify, stop, std::move(watches),
                                              std::move(onPortAppeared));
}
