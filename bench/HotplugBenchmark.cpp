// How soon the configurator's window and velmora-cli --wait notice a box that appears: a link
// to the simulated box's pseudo-terminal is made at a random moment while they wait for their
// --port path, and the benchmark measures from that moment to the first request the box
// receives and to the strip showing "Hardware connected" (the tool: to its report of the box).
// The window is the program's own, driven by the toolkit's real event loop, the tool the real
// program; 20 runs each, median and worst. The goal is a median of at most
// 0.3 s to the first request. Needs a display: xvfb-run -a build/bin/hotplug_benchmark

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/stattext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/CLumoxIfaceDlg.h"
#include "app/PortSearch.h"
#include "link/Notices.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRuns = 20;
constexpr auto kSettle = std::chrono::milliseconds(1500);    // the window is up and waiting
constexpr auto kCliSettle = std::chrono::milliseconds(300);  // the tool is up and waiting
constexpr int kPhaseSpreadMs = 1000;                         // one period of the timed attempt
constexpr auto kRunLimit = std::chrono::seconds(10);
constexpr const char* kConnectedText = "Hardware connected";

class QuietNotices : public Notices {
 public:
  void MessageBox(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  void Beep(int, int) override {}
};

// Stamps the moment the box's transcript gets its first request, from a thread of its own,
// so a busy interface thread does not delay the stamp.
class FirstRequestStamp {
 public:
  explicit FirstRequestStamp(std::filesystem::path transcript)
      : m_thread([this, path = std::move(transcript)] {
          struct stat info {};
          while (!m_stop) {
            if (stat(path.c_str(), &info) == 0 && info.st_size > 0) {
              m_when = Clock::now();
              return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
          }
        }) {}
  // The moment, once the thread has stopped; unset when no request came.
  std::optional<Clock::time_point> Take() {
    m_stop = true;
    m_thread.join();
    return m_when;
  }

 private:
  std::atomic<bool> m_stop{false};
  std::optional<Clock::time_point> m_when;
  std::thread m_thread;
};

void SpinEventLoop(Clock::duration span) {
  const auto end = Clock::now() + span;
  while (Clock::now() < end) {
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

struct RunTimes {
  double toFirstRequest;
  double toConnected;
};

// The simulated box, and the --port path that will lead to it once it appears.
class AppearingPort {
 public:
  explicit AppearingPort(int run)
      : m_folder(
            std::filesystem::temp_directory_path() /
            ("velmora-hotplug-benchmark-" + std::to_string(getpid()) + "-" + std::to_string(run))) {
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    SimOptions options;
    options.transcriptPath = Transcript().string();
    m_started = m_box.Start(options);
    if (!m_started) {
      std::fprintf(stderr, "no pseudo-terminal\n");
    }
  }
  ~AppearingPort() {
    m_box.Stop();
    std::filesystem::remove_all(m_folder);
  }

  bool Started() const { return m_started; }
  std::string Path() const { return (m_folder / "box").string(); }
  // Makes the path lead to the box and starts timing from that moment.
  void Appear() {
    m_appeared = Clock::now();
    m_firstRequest = std::make_unique<FirstRequestStamp>(Transcript());
    std::filesystem::create_symlink(m_box.Path(), Path());
  }
  std::optional<RunTimes> Times(std::optional<Clock::time_point> connected) {
    const std::optional<Clock::time_point> requested = m_firstRequest->Take();
    if (!requested || !connected) {
      return std::nullopt;
    }
    return RunTimes{Seconds(*requested - m_appeared).count(),
                    Seconds(*connected - m_appeared).count()};
  }

 private:
  std::filesystem::path Transcript() const { return m_folder / "transcript.txt"; }

  std::filesystem::path m_folder;
  BackgroundBox m_box;
  bool m_started = false;
  Clock::time_point m_appeared;
  std::unique_ptr<FirstRequestStamp> m_firstRequest;
};

// "Hardware connected" is when the strip shows it.
std::optional<RunTimes> MeasureWindowRun(int run, std::mt19937& random) {
  AppearingPort port(run);
  if (!port.Started()) {
    return std::nullopt;
  }
  auto program = std::make_unique<ProgramWide>();
  SearchPorts(*program, {port.Path()});
  QuietNotices notices;
  auto window = std::make_unique<CLumoxIfaceDlg>(nullptr, *program, notices);
  window->Show();
  auto* stripText = static_cast<wxStaticText*>(window->Strip().FindWindow(CInfo::kIdText));
  std::uniform_int_distribution<int> phase(0, kPhaseSpreadMs);
  SpinEventLoop(kSettle + std::chrono::milliseconds(phase(random)));

  port.Appear();
  const auto limit = Clock::now() + kRunLimit;
  std::optional<Clock::time_point> connected;
  while (!connected && Clock::now() < limit) {
    wxYield();
    if (stripText->GetLabelText() == kConnectedText) {
      connected = Clock::now();
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  window.reset();
  return port.Times(connected);
}

// The tool has reported the box when it has printed its identity and ended with success.
std::optional<RunTimes> MeasureCliRun(int run, std::mt19937& random) {
  AppearingPort port(run);
  if (!port.Started()) {
    return std::nullopt;
  }
  const std::string cli =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora-cli").string();
  const std::string limit = std::to_string(kRunLimit.count());
  const std::string path = port.Path();
  const char* argv[] = {cli.c_str(),   "--port",   path.c_str(), "--wait",
                        limit.c_str(), "identify", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, cli.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", cli.c_str());
    return std::nullopt;
  }
  std::uniform_int_distribution<int> phase(0, kPhaseSpreadMs);
  std::this_thread::sleep_for(kCliSettle + std::chrono::milliseconds(phase(random)));
  port.Appear();
  int status = 0;
  waitpid(pid, &status, 0);
  const bool identified = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return port.Times(identified ? std::optional(Clock::now()) : std::nullopt);
}

void PrintFigures(const char* what, std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  const size_t n = seconds.size();
  const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  std::printf("%-44s median %6.3f s  worst %6.3f s\n", what, median, seconds.back());
}

bool MeasureRuns(const char* who, const char* connectedWhat,
                 std::optional<RunTimes> (*measure)(int, std::mt19937&), std::mt19937& random) {
  std::vector<double> toFirstRequest;
  std::vector<double> toConnected;
  for (int run = 0; run < kRuns; ++run) {
    const std::optional<RunTimes> times = measure(run, random);
    if (!times) {
      std::fprintf(stderr, "%s, run %d: the box was not connected within %lld s\n", who, run,
                   static_cast<long long>(kRunLimit.count()));
      return false;
    }
    toFirstRequest.push_back(times->toFirstRequest);
    toConnected.push_back(times->toConnected);
  }
  std::printf("%s, %d runs: from the port appearing\n", who, kRuns);
  PrintFigures("  to the first request on it", toFirstRequest);
  PrintFigures(connectedWhat, toConnected);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "hotplug_benchmark: no display; run under xvfb-run\n");
    return 1;
  }
  std::mt19937 random(11);
  const bool ok = MeasureRuns("window", "  to the strip showing \"Hardware connected\"",
                              MeasureWindowRun, random) &&
                  MeasureRuns("velmora-cli --wait identify", "  to the tool reporting the box",
                              MeasureCliRun, random);
  wxEntryCleanup();
  return ok ? 0 : 1;
}
