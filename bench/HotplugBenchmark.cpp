// How soon the configurator's window notices a box that appears: a link to the simulated
// box's pseudo-terminal is made at a random moment while the window waits for its --port
// path, and the benchmark measures from that moment to the first request the box receives
// and to the strip showing "Hardware connected". The window is the program's own, driven by
// the toolkit's real event loop; 20 runs, median and worst. The goal is a median of at most
// 0.3 s to the first request. Needs a display: xvfb-run -a build/bin/hotplug_benchmark

#include <sys/stat.h>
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
#include "service/CInfo.h"
#include "service/Notices.h"
#include "sim/BackgroundBox.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRuns = 20;
constexpr auto kSettle = std::chrono::milliseconds(1500);  // the window is up and waiting
constexpr int kPhaseSpreadMs = 1000;                       // one period of the timed attempt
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

std::optional<RunTimes> MeasureWindowRun(int run, std::mt19937& random) {
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("velmora-hotplug-benchmark-" + std::to_string(getpid()) + "-" + std::to_string(run));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto link = folder / "box";
  const auto transcript = folder / "transcript.txt";
  SimOptions options;
  options.transcriptPath = transcript.string();
  BackgroundBox box;
  if (!box.Start(options)) {
    std::fprintf(stderr, "no pseudo-terminal\n");
    return std::nullopt;
  }
  auto program = std::make_unique<ProgramWide>();
  SearchPorts(*program, {link.string()});
  QuietNotices notices;
  auto window = std::make_unique<CLumoxIfaceDlg>(nullptr, *program, notices);
  window->Show();
  auto* stripText = static_cast<wxStaticText*>(window->Strip().FindWindow(CInfo::kIdText));
  std::uniform_int_distribution<int> phase(0, kPhaseSpreadMs);
  SpinEventLoop(kSettle + std::chrono::milliseconds(phase(random)));

  const auto appeared = Clock::now();
  FirstRequestStamp firstRequest(transcript);
  std::filesystem::create_symlink(box.Path(), link);
  std::optional<Clock::time_point> connected;
  while (!connected && Clock::now() - appeared < kRunLimit) {
    wxYield();
    if (stripText->GetLabelText() == kConnectedText) {
      connected = Clock::now();
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  const std::optional<Clock::time_point> requested = firstRequest.Take();
  window.reset();
  program.reset();
  box.Stop();
  std::filesystem::remove_all(folder);
  if (!requested || !connected) {
    std::fprintf(stderr, "run %d: the box was not connected within %lld s\n", run,
                 static_cast<long long>(kRunLimit.count()));
    return std::nullopt;
  }
  return RunTimes{Seconds(*requested - appeared).count(), Seconds(*connected - appeared).count()};
}

void PrintFigures(const char* what, std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  const size_t n = seconds.size();
  const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  std::printf("%-44s median %6.3f s  worst %6.3f s\n", what, median, seconds.back());
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "hotplug_benchmark: no display; run under xvfb-run\n");
    return 1;
  }
  std::mt19937 random(11);
  std::vector<double> toFirstRequest;
  std::vector<double> toConnected;
  bool ok = true;
  for (int run = 0; run < kRuns && ok; ++run) {
    const std::optional<RunTimes> times = MeasureWindowRun(run, random);
    ok = times.has_value();
    if (ok) {
      toFirstRequest.push_back(times->toFirstRequest);
      toConnected.push_back(times->toConnected);
    }
  }
  if (ok) {
    std::printf("window, %d runs: from the port appearing\n", kRuns);
    PrintFigures("  to the first request on it", toFirstRequest);
    PrintFigures("  to the strip showing \"Hardware connected\"", toConnected);
  }
  wxEntryCleanup();
  return ok ? 0 : 1;
}
