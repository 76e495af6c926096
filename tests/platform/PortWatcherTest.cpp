#include "platform/PortWatcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "link/Identify.h"
#include "sim/BackgroundBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Counts the watcher's notices, which come from its own thread.
class Notices {
 public:
  std::function<void()> Callback() {
    return [this] {
      const std::lock_guard<std::mutex> lock(m_mutex);
      ++m_count;
      m_changed.notify_all();
    };
  }
  // True once a notice has come; a generous limit, so a loaded machine does not fail the test.
  bool Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_count > 0; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_count = 0;
};

class PortWatcherTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_box.Start({})); }

  // The box answers on path: the notice was for a port that works.
  void ExpectBoxOn(const fs::path& path) {
    CXmit link;
    BoxIdentity identity;
    PortSource source{[&] { return std::vector<std::string>{path.string()}; }};
    EXPECT_TRUE(OpenLink(link, identity, source));
    EXPECT_EQ(identity.ModelCode, 142);
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  Notices m_notices;
};

// The ways a named port comes into its folder while a program waits for it.
TEST_F(PortWatcherTest, APortThatAppearsUnderItsGivenNameIsReported) {
  const struct {
    const char* how;
    std::function<void(const fs::path& port, const std::string& terminal)> appear;
  } kCases[] = {
      {"link made", [](const fs::path& port,
                       const std::string& terminal) { fs::create_symlink(terminal, port); }},
      {"link renamed into place",
       [](const fs::path& port, const std::string& terminal) {
         const fs::path scratch = port.parent_path() / "scratch";
         fs::create_symlink(terminal, scratch);
         fs::rename(scratch, port);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    Notices notices;
    const fs::path port = m_folder.Path() / c.how / "box";
    fs::create_directories(port.parent_path());
    const auto watcher = WatchForPorts({port.string()}, notices.Callback());
    ASSERT_TRUE(watcher);
    c.appear(port, m_box.Path());
    EXPECT_TRUE(notices.Wait());
    ExpectBoxOn(port);
  }
}

// The kernel makes a device node for root alone; the device manager then gives it its group
// and mode, and only from then on may the user open it.
TEST_F(PortWatcherTest, APortGivenNewPermissionsIsReported) {
  const fs::path port = m_folder.WriteFile("box", "");
  ASSERT_EQ(chmod(port.c_str(), 0600), 0);
  const auto watcher = WatchForPorts({port.string()}, m_notices.Callback());
  ASSERT_TRUE(watcher);
  ASSERT_EQ(chmod(port.c_str(), 0660), 0);
  EXPECT_TRUE(m_notices.Wait());
}

// The threads of this process, by their kernel ids.
std::set<pid_t> ThreadIds() {
  std::set<pid_t> ids;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    ids.insert(static_cast<pid_t>(std::stol(task.path().filename().string())));
  }
  return ids;
}

// True once the thread sleeps in a system call, or false after a generous limit.
bool WaitUntilAsleep(pid_t thread) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < limit) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the command's closing parenthesis.
    const auto end = line.rfind(')');
    if (end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S') {
      return true;
    }
    std::this_thread::yield();
  }
  return false;
}

std::atomic<bool> g_signalHandled{false};

// A signal handled on the watcher's own thread interrupts its wait; the watch goes on.
TEST_F(PortWatcherTest, APortIsReportedAfterASignalInterruptedTheWatch) {
  struct sigaction handler = {};
  handler.sa_handler = [](int) { g_signalHandled = true; };
  struct sigaction before = {};
  ASSERT_EQ(sigaction(SIGUSR1, &handler, &before), 0);
  const std::set<pid_t> threadsBefore = ThreadIds();
  const fs::path port = m_folder.Path() / "box";
  const auto watcher = WatchForPorts({port.string()}, m_notices.Callback());
  ASSERT_TRUE(watcher);
  std::vector<pid_t> added;
  const std::set<pid_t> threadsAfter = ThreadIds();
  std::set_difference(threadsAfter.begin(), threadsAfter.end(), threadsBefore.begin(),
                      threadsBefore.end(), std::back_inserter(added));
  ASSERT_EQ(added.size(), 1u) << "the watcher's thread";
  ASSERT_TRUE(WaitUntilAsleep(added[0]));
  ASSERT_EQ(syscall(SYS_tgkill, getpid(), added[0], SIGUSR1), 0);
  while (!g_signalHandled) {
    std::this_thread::yield();
  }
  fs::create_symlink(m_box.Path(), port);
  EXPECT_TRUE(m_notices.Wait());
  sigaction(SIGUSR1, &before, nullptr);
}

TEST_F(PortWatcherTest, PortsInAFolderThatDoesNotExistGiveNoWatcher) {
  EXPECT_FALSE(WatchForPorts({(m_folder.Path() / "gone" / "box").string()}, m_notices.Callback()));
}

}  // namespace
