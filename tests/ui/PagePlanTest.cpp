// The signal plan beside the output parameters, on the real page with a simulated box: what
// the channel carries and what the programs need, redrawn in the event of the edit itself, and
// what is wrong drawn in its colour beside its text, then said on the strip with the write.
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "PageOnBox.h"
#include "ScreenPicture.h"
#include "page/PageControlIds.h"
#include "page/PageLayout.h"
#include "plan/PlanTexts.h"
#include "record/FactoryConfig.h"
#include "service/DialogUnits.h"

namespace {

constexpr int kVideoKbpsA = 1022;
constexpr int kVideoKbpsB = 1150;
constexpr int kPmtPidB = 1152;
constexpr int kFrequency = 1007;

enum class Hue { kNone, kRed, kAmber };

// A pixel's hue: text drawn in its colour, or blended into the page's grey by anti-aliasing.
Hue HueOf(const wxImage& picture, int x, int y) {
  const int r = picture.GetRed(x, y);
  const int g = picture.GetGreen(x, y);
  const int b = picture.GetBlue(x, y);
  if (std::max({r, g, b}) - std::min({r, g, b}) < 48 || r <= g) {
    return Hue::kNone;
  }
  return g - b >= 24 ? Hue::kAmber : Hue::kRed;
}

int PixelsOf(const wxImage& picture, Hue hue) {
  int count = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      count += HueOf(picture, x, y) == hue ? 1 : 0;
    }
  }
  return count;
}

// Runs the window's events until done holds, for at most 10 s on a busy machine.
bool LoopUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    wxYield();
    wxMilliSleep(10);
  }
  return true;
}

class PagePlanTest : public PageOnBox {
 protected:
  void OpenShown(uint8_t model, int language = 0) {
    Open(model, {}, language);
    m_frame->SetClientSize(m_page->GetSize());
    m_frame->Show();
    m_frame->Raise();
  }
  // What the display shows of the warning line, once drawn.
  wxImage WarningDrawn() {
    wxWindow& warning = Control(kPlanWarningText);
    warning.Update();
    return ScreenPicture(warning);
  }
  bool DrawnIn(Hue hue) {
    return LoopUntil([&] {
      const wxImage picture = WarningDrawn();
      const int red = PixelsOf(picture, Hue::kRed);
      const int amber = PixelsOf(picture, Hue::kAmber);
      return hue == Hue::kNone
                 ? red + amber == 0
                 : PixelsOf(picture, hue) > 10 * (red + amber - PixelsOf(picture, hue));
    });
  }
  const std::string& LastStripText() {
    static const std::string none = "(none)";
    return m_strip.messages.empty() ? none : m_strip.messages.back().text;
  }
};

TEST_F(PagePlanTest, ShowsTheChannelWhatItCarriesAndWhatTheProgramsNeed) {
  OpenShown(142);
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · channel 24.13 Mb/s · programs 13.3 Mb/s");
  EXPECT_EQ(Text(kPlanWarningText), "");
  Type(kFrequency, "482166");
  EXPECT_EQ(Text(kPlanText), "E22 +166 kHz · channel 24.13 Mb/s · programs 13.3 Mb/s");
  Type(kVideoKbpsA, "3000");
  EXPECT_EQ(Text(kPlanText), "E22 +166 kHz · channel 24.13 Mb/s · programs 10.2 Mb/s");
  EXPECT_TRUE(DrawnIn(Hue::kNone));
}

// The overload is said in the edit's own event and drawn red; the write still goes to the box
// after its countdown, and the strip says what is wrong; the edit that fixes it clears it.
TEST_F(PagePlanTest, AnOverloadIsDrawnRedWrittenAllTheSameAndClearedByTheFix) {
  OpenShown(142);
  Type(kVideoKbpsA, "15000");
  Type(kVideoKbpsB, "9000");
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · channel 24.13 Mb/s · programs 25.9 Mb/s");
  EXPECT_EQ(Text(kPlanWarningText), "Overload: programs exceed the channel");
  EXPECT_TRUE(DrawnIn(Hue::kRed));

  Tick(10);
  const std::vector<std::string> lines = NewLines();
  const auto write = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.starts_with("50"); });
  ASSERT_NE(write, lines.end());
  EXPECT_EQ(Written(*write).Programs[1].VideoKbps, 9000);
  EXPECT_EQ(LastStripText(), "Written to the box. Overload: programs exceed the channel");
  EXPECT_EQ(m_strip.messages.back().durationMs, kPlanErrorMs);
  // The read-back shows the box's values and the plan of them.
  EXPECT_EQ(Text(kPlanWarningText), "Overload: programs exceed the channel");

  Type(kVideoKbpsB, "3000");
  EXPECT_EQ(Text(kPlanWarningText), "");
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · channel 24.13 Mb/s · programs 19.6 Mb/s");
  EXPECT_TRUE(DrawnIn(Hue::kNone));
  Tick(10);
  EXPECT_EQ(LastStripText(), "Written to the box.");
}

TEST_F(PagePlanTest, APidClashIsRedAndANearlyFullChannelAmber) {
  OpenShown(142);
  Type(kPmtPidB, "256");
  EXPECT_EQ(Text(kPlanWarningText), "PID 256 used more than once: A PMT, B PMT");
  EXPECT_TRUE(DrawnIn(Hue::kRed));
  Type(kPmtPidB, "512");
  Type(kVideoKbpsA, "15000");
  EXPECT_EQ(Text(kPlanWarningText), "Programs use over 90 % of the channel");
  EXPECT_TRUE(DrawnIn(Hue::kAmber));
  Tick(10);
  EXPECT_EQ(LastStripText(), "Written to the box.") << "a warning is not said at the write";
  // An error with a warning: the error is drawn, and how many more there are.
  Type(kFrequency, "476000");
  Type(kPmtPidB, "257");
  EXPECT_EQ(Text(kPlanWarningText), "PID 257 used more than once: A VIDEO, B PMT (+2)");
  EXPECT_TRUE(DrawnIn(Hue::kRed));
}

TEST_F(PagePlanTest, ModeAndListsRedrawThePlanInTheStartUpLanguage) {
  OpenShown(121, 1);
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · canal 24.13 Mb/s · programmes 6.7 Mb/s");
  Click(kRadioDvbC);
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · canal 50.87 Mb/s · programmes 6.7 Mb/s");
  Click(kRadioIp);
  EXPECT_EQ(Text(kPlanText), "IP : pas de limite de canal · programmes 6.7 Mb/s");
  Click(kRadioDvbT);
  m_page->SetSelection(1011, 0);  // QPSK
  wxCommandEvent chosen(wxEVT_CHOICE, 1011);
  Control(1011).ProcessWindowEvent(chosen);
  EXPECT_EQ(Text(kPlanText), "E21 +0 kHz · canal 8.04 Mb/s · programmes 6.7 Mb/s");
}

// The plan's longest texts in each language fit their line, with room for "(+9)".
TEST(PagePlanTextsTest, TheLongestTextsFitTheirLineInEveryLanguage) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "plan");
  frame->SetFont(DialogFont(frame));
  const PageControl* line = FindPageControl(kPlanWarningText);
  ASSERT_NE(line, nullptr);
  const int width = frame->ConvertDialogToPixels(wxSize(line->box.width, 0)).x;
  auto* probe = new wxStaticText(frame, wxID_ANY, "");

  DeviceConfig config = FactoryConfig(142);
  config.FrequencyKHz = 861999;
  config.Constellation = 2;
  config.CodeRate = 4;
  config.Programs[0].VideoKbps = 15000;
  config.Programs[1].VideoKbps = 15000;
  const SignalPlan full = PlanOfRecord(config, 142);
  config.Mode = kOutputIp;
  const SignalPlan ip = PlanOfRecord(config, 142);
  const ChannelPosition e69{69, 858000, 8000, 3999};
  const PlanFinding findings[] = {
      {PlanLevel::kError, PlanIssue::kOverload, 0, "", {}},
      {PlanLevel::kWarning, PlanIssue::kNearlyFull, 0, "", {}},
      {PlanLevel::kError, PlanIssue::kPidTwice, 8190, "A AUDIO, B AUDIO", {}},
      {PlanLevel::kError, PlanIssue::kPidReserved, 31, "B AUDIO", {}},
      {PlanLevel::kError, PlanIssue::kSameServiceId, 65535, "A, B", {}},
      {PlanLevel::kError, PlanIssue::kSameLcn, 65535, "A, B", {}},
      {PlanLevel::kWarning, PlanIssue::kOffRaster, 861999, "", e69},
  };
  for (int language = 0; language < 6; ++language) {
    std::vector<std::string> texts = {PlanSummaryText(full, language),
                                      PlanSummaryText(ip, language)};
    for (const PlanFinding& finding : findings) {
      texts.push_back(PlanFindingText(finding, language) + " (+9)");
    }
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      EXPECT_LE(probe->GetTextExtent(wxString::FromUTF8(text)).x, width);
    }
  }
  frame->Destroy();
}

}  // namespace
