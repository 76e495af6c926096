// The strip's log button on a simulated box: a click copies both logs into the log folder
// and tells the user where they went.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include <fstream>
#include <sstream>

#include "app/ProgramIcon.h"
#include "app/WindowTransferHost.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A strip with its log button, connected to a simulated box over a real pseudo-terminal.
class LogButtonTest : public testing::Test {
 protected:
  void Start(SimOptions options) {
    options.transcriptPath = (folder.Path() / "transcript.txt").string();
    ASSERT_TRUE(box.Start(options));
    PortSource ports;
    ports.list = [path = box.Path()] { return std::vector<std::string>{path}; };
    ASSERT_TRUE(OpenLink(link, identity, ports));
    frame = new wxFrame(nullptr, wxID_ANY, "strip");
    strip = new CInfo(frame);
    strip->LoadStripPictures(true, DrawProgramIcon(32));
    strip->SetLogSaving(link, notices, host, folder.Path().string(), 0,
                        [] { return BoxClock{2024, 2, 3, 9, 5, 7}; });
    strip->EnableLogButton(true);
  }
  void TearDown() override { delete frame; }
  void Click() {
    wxWindow* button = strip->FindWindow(CInfo::kIdLogButton);
    wxCommandEvent click(wxEVT_BUTTON, CInfo::kIdLogButton);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }
  std::filesystem::path LogPath() const { return folder.Path() / "LOG_20240203_090507.txt"; }

  TempFolder folder;
  BackgroundBox box;
  CXmit link;
  BoxIdentity identity;
  RecordingNotices notices;
  WindowTransferHost host{notices, 0};
  wxFrame* frame = nullptr;
  CInfo* strip = nullptr;
};

TEST_F(LogButtonTest, ClickCopiesBothLogsIntoTheLogFolderAndSaysWhere) {
  Start({});
  Click();
  EXPECT_FALSE(host.Running());
  EXPECT_TRUE(frame->IsEnabled());

  const auto path = LogPath();
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text, "Logs saved into " + path.string());
  EXPECT_EQ(static_cast<wxStaticText*>(strip->FindWindow(CInfo::kIdText))->GetLabelText(),
            "Uploading file 2/2...");
  const auto* bar = static_cast<wxGauge*>(strip->FindWindow(CInfo::kIdProgress));
  EXPECT_FALSE(bar->IsShown()) << "the copy is over";
  box.Stop();
  const auto& files = box.Box().Storage().files;
  const std::vector<uint8_t>& older = files.at("/logFile.0");
  const std::vector<uint8_t>& newer = files.at("/logFile");
  EXPECT_EQ(FileText(path),
            std::string(older.begin(), older.end()) + std::string(newer.begin(), newer.end()));
  EXPECT_EQ(TranscriptCodes(folder.Path() / "transcript.txt"),
            (std::vector<std::string>{"10", "A0", "A0", "A0", "A0", "A0", "A0"}));
}

// The box stops answering once the older log is closed: the newer one is not taken for a log
// the box does not have, and the message says the file is incomplete.
TEST_F(LogButtonTest, BoxThatStopsBeforeTheNewerLogGivesAnIncompleteFile) {
  SimOptions options;
  options.silentAfter = 4;  // identify, then open, read and close of /logFile.0
  Start(options);
  Click();
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(
      notices.boxes[0].text,
      "Logs incomplete: the copy of /logFile broke off; what arrived is in " + LogPath().string());
  box.Stop();
  const std::vector<uint8_t>& older = box.Box().Storage().files.at("/logFile.0");
  EXPECT_EQ(FileText(LogPath()), std::string(older.begin(), older.end()));
}

// The box stops answering right after it was identified: the window says so, not that the
// box has no logs, and leaves no file.
TEST_F(LogButtonTest, BoxSilentBeforeTheFirstLogIsSaidToHaveStoppedAnswering) {
  SimOptions options;
  options.silentAfter = 1;  // identify only
  Start(options);
  Click();
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text, "No logs saved: the box stopped answering");
  EXPECT_FALSE(std::filesystem::exists(LogPath()));
  EXPECT_FALSE(host.Running());
}

}  // namespace
