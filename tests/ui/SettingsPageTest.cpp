#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdio>

#include "link/Identify.h"
#include "page/CSetting.h"
#include "page/PageControlIds.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "record/WriteCorrections.h"
#include "service/DialogUnits.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

class SettingsPageTest : public testing::Test {
 protected:
  SettingsPageTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "page")) {
    m_frame->SetFont(DialogFont(m_frame));
    m_page = new CSetting(m_frame, m_link, m_identity, m_notices, m_strip, PageSetup{});
  }
  ~SettingsPageTest() override { delete m_frame; }

  // Connects the link to a simulated box that writes what it receives to the transcript.
  void ConnectTo(SimOptions options) {
    options.transcriptPath = TranscriptPath().string();
    ASSERT_TRUE(m_box.Start(options));
    PortSource ports;
    ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
    ASSERT_TRUE(OpenLink(m_link, m_identity, ports));
  }
  std::filesystem::path TranscriptPath() const { return m_folder.Path() / "transcript.txt"; }
  // The command codes the box received after those already seen.
  std::vector<std::string> NewRequests() {
    std::vector<std::string> codes = TranscriptCodes(TranscriptPath());
    codes.erase(codes.begin(), codes.begin() + static_cast<long>(m_seen));
    m_seen += codes.size();
    return codes;
  }
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      m_page->OnSettingsTimer(CSetting::kPageTimer);
    }
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  CXmit m_link;
  BoxIdentity m_identity;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
  wxFrame* m_frame;
  CSetting* m_page;
  size_t m_seen = 0;
};

using Codes = std::vector<std::string>;

TEST_F(SettingsPageTest, PageIsTemplateSizeWithHiddenShortLayoutFrame) {
  EXPECT_EQ(m_page->GetClientSize(), m_page->ConvertDialogToPixels(wxSize(520, 452)));
  const wxWindow* frame = m_page->FindWindow(kShortLayoutFrame);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsShown());
  EXPECT_EQ(frame->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(frame->GetClientSize(), m_page->ConvertDialogToPixels(wxSize(520, 373)));
  EXPECT_FALSE(m_page->IsShown());
}

TEST_F(SettingsPageTest, StartReadsTheBoxConfigurationAndShowsThePage) {
  ConnectTo(SimOptions{});
  NewRequests();
  EXPECT_TRUE(m_page->StartSettingsPage());
  EXPECT_EQ(NewRequests(), Codes{"70"});
  EXPECT_EQ(m_page->Config(), FactoryConfig(142));
  EXPECT_TRUE(m_page->IsShown());
  EXPECT_TRUE(m_page->PageActive());
  EXPECT_TRUE(m_page->PageTimer().IsRunning());
  EXPECT_EQ(m_page->PageTimer().GetInterval(), 100);
  EXPECT_EQ(m_notices.beeps, 0);
}

TEST_F(SettingsPageTest, FailedFirstReadBeepsAndLeavesPageHiddenAndIdle) {
  SimOptions refusing;
  refusing.refusedCodes = {0x70};
  ConnectTo(refusing);
  EXPECT_FALSE(m_page->StartSettingsPage());
  EXPECT_EQ(m_notices.beeps, 1);
  EXPECT_FALSE(m_page->IsShown());
  EXPECT_FALSE(m_page->PageActive());
  EXPECT_FALSE(m_page->PageTimer().IsRunning());
}

// The write happens on the tenth tick after an edit, is read straight back, and that tick
// sends no keep-alive; the other ticks keep the link alive with identify (model 121 has no
// USB play/record, so nothing is polled).
TEST_F(SettingsPageTest, CountdownWritesOnTenthTickThenReadsBack) {
  SimOptions multiMode;
  multiMode.modelCode = 121;
  ConnectTo(multiMode);
  ASSERT_TRUE(m_page->StartSettingsPage());
  NewRequests();
  m_page->OnTextChange(kFrequencyEdit);

  Tick(9);
  EXPECT_EQ(NewRequests(), Codes(9, "10"));
  EXPECT_EQ(m_page->ChangeCountdown(), 1);

  Tick();
  EXPECT_EQ(NewRequests(), (Codes{"50", "70"}));
  EXPECT_EQ(m_page->ChangeCountdown(), 0);
  EXPECT_EQ(m_page->PageTimer().GetInterval(), 200);

  Tick();
  EXPECT_EQ(NewRequests(), Codes{"10"});
}

// What goes out is the configuration read from the box, with the corrections of a write.
TEST_F(SettingsPageTest, WriteSendsTheHeldConfigurationInTheModelsLayout) {
  ConnectTo(SimOptions{});
  ASSERT_TRUE(m_page->StartSettingsPage());
  DeviceConfig expected = m_page->Config();
  PrepareConfigForWrite(expected, 142);
  std::string expectedLine = "50";
  for (const uint8_t byte : EncodeConfigRecord(expected, 142)) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", byte);
    expectedLine += hex;
  }
  const size_t before = ReadTranscript(TranscriptPath()).size();

  m_page->SetChangeCountdownForTest(1);
  Tick();
  const std::vector<std::string> lines = ReadTranscript(TranscriptPath());
  ASSERT_EQ(lines.size(), before + 2);
  EXPECT_EQ(lines[before], expectedLine);
  EXPECT_EQ(lines[before + 1], "70");
}

TEST_F(SettingsPageTest, FinalPassWritesAndReadsBackWithoutRearmingTheTimer) {
  ConnectTo(SimOptions{});
  ASSERT_TRUE(m_page->StartSettingsPage());
  NewRequests();
  m_page->SetChangeCountdownForTest(1);
  m_page->OnSettingsTimer(CSetting::kFinalPass);
  EXPECT_EQ(NewRequests(), (Codes{"50", "70"}));
  EXPECT_FALSE(m_page->PageTimer().IsRunning());
}

// The main window's last call: the page's values go out although no edit waits, then the
// page is stopped, hidden and inactive; a second call finds nothing to write.
TEST_F(SettingsPageTest, FinalPassEndsThePageAfterItsWriteAndOnlyOnce) {
  ConnectTo(SimOptions{});
  ASSERT_TRUE(m_page->StartSettingsPage());
  ASSERT_TRUE(m_page->IsShown());
  NewRequests();
  m_page->FinalPass();
  EXPECT_EQ(NewRequests(), (Codes{"50", "70"}));
  EXPECT_FALSE(m_page->PageTimer().IsRunning());
  EXPECT_FALSE(m_page->IsShown());
  EXPECT_FALSE(m_page->PageActive());
  m_page->FinalPass();
  EXPECT_EQ(NewRequests(), Codes{});
}

}  // namespace
