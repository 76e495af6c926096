#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/CLumoxIfaceDlg.h"
#include "app/WindowTransferHost.h"
#include "link/CommandCodes.h"
#include "page/CSetting.h"
#include "service/CInfo.h"
#include "service/FirmwareReload.h"
#include "service/Md5.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// The main window against a simulated box, with a start folder of its own whose firmware
// folder the test fills.
class UpgradeWindowTest : public testing::Test {
 protected:
  UpgradeWindowTest() {
    m_program.startup.StartFolder = m_folder.Path().string();
    m_program.startup.FirmwareFolder = (m_folder.Path() / "firmware").string() + "/";
    std::filesystem::create_directories(m_folder.Path() / "firmware");
  }
  ~UpgradeWindowTest() override { m_window.reset(); }

  void StartBox(SimOptions options) {
    options.transcriptPath = TranscriptPath().string();
    ASSERT_TRUE(m_box.Start(options));
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
  }
  void AddImage(const std::string& family, const std::string& release, size_t size) {
    std::string bytes(size, 0);
    for (size_t i = 0; i < size; ++i) {
      bytes[i] = static_cast<char>(i * 7);
    }
    const auto scratch = m_folder.WriteFile("scratch", bytes);
    std::filesystem::rename(scratch,
                            m_folder.Path() / "firmware" /
                                (family + "_" + release + "_" + Md5OfFile(scratch) + ".bin"));
  }
  void OpenWindow() {
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
  }
  void Connect() { m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer); }
  std::filesystem::path TranscriptPath() const { return m_folder.Path() / "transcript.txt"; }
  CInfo& Strip() { return m_window->Strip(); }
  wxString StripText() {
    return static_cast<wxStaticText*>(Strip().FindWindow(CInfo::kIdText))->GetLabelText();
  }
  bool WarningSignShown() { return Strip().FindWindow(CInfo::kIdWarningSign)->IsShown(); }
  int GaugeValue() {
    return static_cast<wxGauge*>(Strip().FindWindow(CInfo::kIdProgress))->GetValue();
  }
  // 40 blocks, nearly two seconds on a line of 115200 baud.
  static constexpr size_t kImageBytes = 20000;
  // The window opens beside a box on such a line, with a newer image of kImageBytes waiting.
  void OpenWithASlowUpgrade() {
    SimOptions options;
    options.modelCode = 134;
    options.firmwareVersion = 12;
    options.lineBaud = 115200;
    StartBox(options);
    AddImage("PX-47", "13", kImageBytes);
    OpenWindow();
  }
  // The image of imageBytes is on its way: input is taken away and the bar counts it.
  bool InTransfer(size_t imageBytes) {
    return !m_window->Page().IsThisEnabled() &&
           Strip().m_nProgressTotal == static_cast<int>(imageBytes);
  }
  std::filesystem::path OtherTranscriptPath() const { return m_folder.Path() / "other.txt"; }
  // Beside the box on the first port, a model-142 box with nothing to upgrade on the second.
  void StartOtherBox() {
    SimOptions options;
    options.modelCode = 142;
    options.transcriptPath = OtherTranscriptPath().string();
    ASSERT_TRUE(m_otherBox.Start(options));
    m_program.ports.list = [first = m_box.Path(), second = m_otherBox.Path()] {
      return std::vector<std::string>{first, second};
    };
  }
  wxStaticText& WaitingHelp() {
    return *static_cast<wxStaticText*>(m_window->FindWindow(CLumoxIfaceDlg::kIdWaitingHelp));
  }
  // The area data requests the box has had: the container's head, the image's blocks and the
  // container's tail.
  size_t SentBlocks() {
    const auto lines = ReadTranscript(TranscriptPath());
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.rfind("B0 05", 0) == 0; }));
  }
  size_t Sent(const std::string& line) {
    const auto lines = ReadTranscript(TranscriptPath());
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  BackgroundBox m_otherBox;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

TEST_F(UpgradeWindowTest, NewerImageIsWrittenTheBoxRestartsAndTheNextConnectionShowsThePage) {
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 12;
  options.restartSilenceMs = 4000;
  StartBox(options);
  AddImage("PX-47", "13", 3000);
  OpenWindow();

  Connect();
  EXPECT_FALSE(m_window->Page().IsShown());
  EXPECT_TRUE(m_window->IsEnabled());
  EXPECT_TRUE(WarningSignShown());
  EXPECT_EQ(m_window->m_nRestartWait, 19);
  EXPECT_EQ(Sent("B0 00 F0 02"), 1u);
  EXPECT_EQ(Sent("20"), 1u);
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(m_folder.Path() / "config" / "backup"),
                    std::filesystem::directory_iterator()),
      1);

  // The restarting box is silent: the attempt keeps the warning up.
  Connect();
  EXPECT_FALSE(m_window->Page().IsShown());
  EXPECT_TRUE(WarningSignShown());
  EXPECT_EQ(StripText(), "WAIT. DO NOT POWER OFF...");

  wxMilliSleep(2500);
  Connect();
  EXPECT_TRUE(m_window->Page().IsShown());
  EXPECT_FALSE(WarningSignShown());
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_NE(m_window->GetTitle().Find("(13.3)"), wxNOT_FOUND) << m_window->GetTitle();
  EXPECT_EQ(Sent("B0 00 F0 02"), 1u);
}

// "Firm. Reload" on the page: the link watch ends the connection with the final write, and
// the next attempt writes the newest image although the box already runs it.
TEST_F(UpgradeWindowTest, ReloadRequestReconnectsAndRewritesTheSameRelease) {
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 13;
  StartBox(options);
  AddImage("PX-47", "13", 1000);
  OpenWindow();
  Connect();
  ASSERT_TRUE(m_window->Page().IsShown());
  EXPECT_EQ(Sent("B0 00 F0 02"), 0u);
  const size_t writes = Sent("20");

  RequestFirmwareReload();
  m_window->HandleTimer(CLumoxIfaceDlg::kLinkWatchTimer);
  EXPECT_FALSE(m_window->Page().PageActive());
  EXPECT_FALSE(m_program.link.HasPort());
  EXPECT_TRUE(m_window->Timer(CLumoxIfaceDlg::kConnectTimer).IsRunning());
  const auto codes = TranscriptCodes(TranscriptPath());
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes[codes.size() - 2], "50");  // the final pass
  EXPECT_EQ(codes.back(), "70");

  Connect();
  EXPECT_FALSE(FirmwareReloadRequested());
  EXPECT_EQ(Sent("B0 00 F0 02"), 1u);
  EXPECT_EQ(Sent("20"), writes + 1);
  EXPECT_EQ(m_window->m_nRestartWait, 19);
}

// Events a thread posts while the transfer runs on the interface thread: each one that is
// handled shows the window answering, and what it saw of the progress bar.
wxDEFINE_EVENT(kProbeEvent, wxThreadEvent);

class Probe : public wxEvtHandler {
 public:
  explicit Probe(std::function<void()> onProbe) : m_onProbe(std::move(onProbe)) {
    Bind(kProbeEvent, [this](wxThreadEvent&) { m_onProbe(); });
  }
  void StartPosting() {
    m_thread = std::thread([this] {
      while (!m_stop) {
        wxQueueEvent(this, new wxThreadEvent(kProbeEvent));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  void StopPosting() {
    m_stop = true;
    m_thread.join();
  }

 private:
  std::function<void()> m_onProbe;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

TEST_F(UpgradeWindowTest, WindowKeepsAnsweringThroughASlowTransferAndIgnoresInputMeanwhile) {
  OpenWithASlowUpgrade();
  m_window->Raise();
  wxYield();
  std::vector<int> seen;
  bool windowEnabled = true;
  Probe probe([&] {
    // Only while the image itself is on its way; the bar is reset as the transfer ends.
    if (!InTransfer(kImageBytes)) {
      return;
    }
    seen.push_back(GaugeValue());
    // The window itself stays enabled, or the desktop's close box would never reach it.
    windowEnabled = windowEnabled && m_window->IsEnabled();
  });
  // Escape, queued before the transfer starts.
  m_window->SetFocus();
  wxUIActionSimulator().Char(WXK_ESCAPE);
  probe.StartPosting();
  Connect();
  probe.StopPosting();

  ASSERT_GE(seen.size(), 10u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  std::vector<int> moving;
  std::copy_if(seen.begin(), seen.end(), std::back_inserter(moving),
               [](int v) { return v > 0 && v < static_cast<int>(kImageBytes); });
  moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
  EXPECT_GE(moving.size(), 5u) << "the bar must be seen moving between blocks";
  EXPECT_TRUE(windowEnabled);
  for (int i = 0; i < 20; ++i) {
    wxYield();
    wxMilliSleep(5);
  }
  EXPECT_TRUE(m_window->IsShown()) << "input during the transfer was acted on";
  EXPECT_TRUE(Strip().IsEnabled());
  EXPECT_EQ(Sent("20"), 1u);
}

struct CloseAnswer {
  const char* what;
  bool stop;
};

class UpgradeWindowCloseTest : public UpgradeWindowTest,
                               public testing::WithParamInterface<CloseAnswer> {};

// Closing the window during a firmware write asks first. Yes: the transfer ends after the
// block in flight, without commit or restart, and the window closes. No: the transfer goes on
// to its last block, the commit and the restart, and the window stays. The close comes while
// a block's reply is awaited, and the user reads the question for longer than that reply may
// take: no block is sent twice for it.
TEST_P(UpgradeWindowCloseTest, CloseDuringATransferAsksWhetherToStopIt) {
  const bool stop = GetParam().stop;
  m_notices.answerYes = stop;
  m_notices.readingMs = kAreaDataTimeoutMs + 500;
  OpenWithASlowUpgrade();
  bool closeAsked = false;
  // The bar moves just before the window breathes between blocks; the same value seen a while
  // later is seen while the next block's reply is awaited.
  int seenValue = -1;
  std::chrono::steady_clock::time_point seenAt;
  const auto awaitingReply = [&] {
    const int value = GaugeValue();
    const auto now = std::chrono::steady_clock::now();
    if (value != seenValue) {
      seenValue = value;
      seenAt = now;
      return false;
    }
    return now - seenAt >= std::chrono::milliseconds(10);
  };
  Probe probe([&] {
    if (!closeAsked && InTransfer(kImageBytes) && GaugeValue() > 0 && awaitingReply()) {
      closeAsked = true;
      m_window->Close();  // as the title bar's close box does
    }
  });
  probe.StartPosting();
  Connect();
  probe.StopPosting();

  ASSERT_TRUE(closeAsked);
  ASSERT_EQ(m_notices.questions.size(), 1u);
  EXPECT_EQ(m_notices.questions[0].text, "A transfer to the box is running. Stop it and close?");
  for (int i = 0; i < 1000 && m_window->IsShown() == stop; ++i) {
    wxYield();
    wxMilliSleep(5);
  }
  for (int i = 0; i < 20; ++i) {
    wxYield();
  }
  EXPECT_EQ(m_window->IsShown(), !stop);
  const size_t blocks = SentBlocks();
  EXPECT_GE(blocks, 1u);
  if (stop) {
    EXPECT_LT(blocks, 20u) << "the transfer went on after the close";
    EXPECT_EQ(Sent("B0 02"), 0u);
    EXPECT_EQ(Sent("20"), 0u);
  } else {
    // The container's head, the image in 40 blocks of 512 bytes, and the container's tail,
    // each once.
    EXPECT_EQ(blocks, 42u);
    EXPECT_EQ(Sent("B0 02"), 1u);
    EXPECT_EQ(Sent("20"), 1u);
    EXPECT_EQ(m_window->m_nRestartWait, 19);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, UpgradeWindowCloseTest,
                         testing::Values(CloseAnswer{"Yes", true}, CloseAnswer{"No", false}),
                         [](const testing::TestParamInfo<CloseAnswer>& info) {
                           return std::string(info.param.what);
                         });

// The help under the strip is about finding a box: while an image goes to a connected one it
// is hidden.
TEST_F(UpgradeWindowTest, WaitingHelpIsHiddenWhileAnImageIsWritten) {
  OpenWithASlowUpgrade();
  int helpSeen = 0;
  int seen = 0;
  Probe probe([&] {
    if (InTransfer(kImageBytes)) {
      ++seen;
      helpSeen += WaitingHelp().IsShown();
    }
  });
  probe.StartPosting();
  Connect();
  probe.StopPosting();
  ASSERT_GT(seen, 0);
  EXPECT_EQ(helpSeen, 0);
}

// Two boxes: the one written to restarts, and the window waits for it alone, on its port,
// until it is back with its new release; the other box is not touched meanwhile.
TEST_F(UpgradeWindowTest, RestartedBoxIsAwaitedAloneAndItsPageShownAgain) {
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 12;
  options.restartSilenceMs = 3000;
  StartBox(options);
  AddImage("PX-47", "13", 3000);
  StartOtherBox();
  OpenWindow();
  Connect();
  ASSERT_EQ(Sent("20"), 1u);
  ASSERT_FALSE(m_window->Page().IsShown());

  for (int attempt = 0; attempt < 15 && !m_window->Page().IsShown(); ++attempt) {
    Connect();
  }
  ASSERT_TRUE(m_window->Page().IsShown());
  EXPECT_EQ(m_program.identity.ModelCode, 134);
  EXPECT_EQ(m_program.identity.FirmwareVersion, 13);
  EXPECT_EQ(ReadTranscript(OtherTranscriptPath()), std::vector<std::string>{})
      << "the other box was looked at before the restarted one was back";
  EXPECT_TRUE(m_notices.boxes.empty());
}

// A restarted box that stays away for the whole restart wait is reported; then the search
// takes in every port again.
TEST_F(UpgradeWindowTest, RestartedBoxThatStaysAwayIsReportedThenTheSearchResumes) {
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 12;
  options.restartSilenceMs = 600000;
  StartBox(options);
  AddImage("PX-47", "13", 3000);
  StartOtherBox();
  OpenWindow();
  Connect();
  ASSERT_EQ(Sent("20"), 1u);
  // The wait is cut short; a silent attempt costs a second.
  m_window->m_nRestartWait = 2;
  Connect();
  EXPECT_TRUE(m_notices.boxes.empty());
  Connect();
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  EXPECT_EQ(m_notices.boxes[0].text,
            "The box on " + m_box.Path() + " did not come back after its restart.");
  EXPECT_EQ(ReadTranscript(OtherTranscriptPath()), std::vector<std::string>{});
  EXPECT_FALSE(m_window->Page().IsShown());

  Connect();
  EXPECT_TRUE(m_window->Page().IsShown());
  EXPECT_EQ(m_program.identity.ModelCode, 142);
}

// A box that restarts on its old release: the image is written once while the window is
// open; every connection after it says so and shows the page.
TEST_F(UpgradeWindowTest, ImageTheBoxDidNotTakeIsWrittenOnceThenReportedAndThePageShown) {
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 12;
  options.nextFirmwareVersion = 12;
  options.restartSilenceMs = 300;
  StartBox(options);
  AddImage("PX-47", "13", 1000);
  OpenWindow();
  Connect();
  ASSERT_EQ(Sent("B0 00 F0 02"), 1u);
  for (int attempt = 0; attempt < 30 && !m_window->Page().IsShown(); ++attempt) {
    Connect();
  }
  ASSERT_TRUE(m_window->Page().IsShown());
  const std::string kNotTaken = "The box still reports firmware 12 after the upgrade to 13.";
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  EXPECT_EQ(m_notices.boxes[0].text, kNotTaken);

  m_program.link.m_bLinkFailed = true;
  m_window->HandleTimer(CLumoxIfaceDlg::kLinkWatchTimer);
  ASSERT_FALSE(m_window->Page().IsShown());
  Connect();
  EXPECT_TRUE(m_window->Page().IsShown());
  EXPECT_EQ(Sent("B0 00 F0 02"), 1u);
  EXPECT_EQ(Sent("20"), 1u);
  ASSERT_EQ(m_notices.boxes.size(), 2u);
  EXPECT_EQ(m_notices.boxes[1].text, kNotTaken);
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(m_folder.Path() / "config" / "backup"),
                    std::filesystem::directory_iterator()),
      1);
}

TEST(WindowTransferHostTest, TimersWaitUntilTheTransferHasEnded) {
  wxEvtHandler owner;
  wxTimer timer(&owner);
  int fired = 0;
  owner.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++fired; });
  RecordingNotices notices;
  WindowTransferHost host(notices, 0);
  int queued = 0;
  owner.Bind(kProbeEvent, [&](wxThreadEvent&) { ++queued; });
  host.BeginTransfer();
  EXPECT_TRUE(host.Running());
  timer.StartOnce(5);
  wxQueueEvent(&owner, new wxThreadEvent(kProbeEvent));
  for (int i = 0; i < 20; ++i) {
    wxMilliSleep(5);
    host.BetweenBlocks();
  }
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(queued, 1) << "nothing was handled between blocks";
  host.EndTransfer();
  EXPECT_FALSE(host.Running());
  for (int i = 0; i < 100 && fired == 0; ++i) {
    wxMilliSleep(5);
    wxYield();
  }
  EXPECT_EQ(fired, 1);
}

}  // namespace
