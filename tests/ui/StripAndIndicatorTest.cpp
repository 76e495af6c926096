// What the main window shows while it works with a simulated box: the strip's progress bar
// and the page's play and record indicators.
#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "EventProbe.h"
#include "ScreenPicture.h"
#include "app/CLumoxIfaceDlg.h"
#include "page/CSetting.h"
#include "page/PageControlIds.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/ImageFile.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

// Generous, for a busy machine; the waits end as soon as the window shows what they wait for.
constexpr int kWaitMs = 10000;
// Runs the window's events until done holds or the time is up; says whether it holds.
bool LoopUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    for (int k = 0; k < 5; ++k) {
      wxYield();
      wxMilliSleep(20);
    }
  }
  return true;
}

// A pixel that wears a colour, not a shade of grey: a lit indicator's text, a bar's fill.
bool IsColoured(const wxImage& picture, int x, int y) {
  const int red = picture.GetRed(x, y);
  const int green = picture.GetGreen(x, y);
  const int blue = picture.GetBlue(x, y);
  return std::max({red, green, blue}) - std::min({red, green, blue}) >= 48;
}

int ColouredPixels(const wxImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      count += IsColoured(picture, x, y) ? 1 : 0;
    }
  }
  return count;
}

// Whether every coloured pixel of earlier is coloured in later too: a fill that grew in place.
bool StillColoured(const wxImage& earlier, const wxImage& later) {
  for (int y = 0; y < earlier.GetHeight(); ++y) {
    for (int x = 0; x < earlier.GetWidth(); ++x) {
      if (IsColoured(earlier, x, y) && !IsColoured(later, x, y)) {
        return false;
      }
    }
  }
  return true;
}

// The mean column of the coloured pixels, as a share of the width.
double ColouredCentre(const wxImage& picture) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      if (IsColoured(picture, x, y)) {
        sum += x;
        ++count;
      }
    }
  }
  return count == 0 ? 1.0 : sum / count / picture.GetWidth();
}

// What the display shows of window once the window has drawn what is pending.
wxImage DrawnPicture(wxWindow& window) {
  window.Update();
  return ScreenPicture(window);
}

class StripAndIndicatorTest : public testing::Test {
 protected:
  StripAndIndicatorTest() {
    m_program.startup.StartFolder = m_folder.Path().string();
    m_program.startup.FirmwareFolder = (m_folder.Path() / "firmware").string() + "/";
  }
  // The window goes before the link it has given its strip to.
  ~StripAndIndicatorTest() override { m_window.reset(); }

  void StartBox(SimOptions options) {
    ASSERT_TRUE(m_box.Start(options));
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
  }
  void OpenWindow() {
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
    m_window->Raise();
  }
  // The attempt the window's timer makes, made at once.
  void Connect() { m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer); }
  wxWindow& PageControl(int id) { return *m_window->Page().FindWindow(id); }
  wxGauge& Bar() {
    return *static_cast<wxGauge*>(m_window->Strip().FindWindow(CInfo::kIdProgress));
  }
  void Click(int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&PageControl(id));
    PageControl(id).ProcessWindowEvent(click);
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

TEST_F(StripAndIndicatorTest, ConnectedWindowShowsNoProgressBar) {
  StartBox(SimOptions{});
  OpenWindow();
  Connect();
  ASSERT_TRUE(m_window->Page().IsShown());
  EXPECT_FALSE(Bar().IsShown()) << "an empty bar stands after the connection";
}

// Only the indicator of what the box does is lit, in its own colour; the other one is drawn
// dimmed, without its colour.
TEST_F(StripAndIndicatorTest, PlayAndRecordIndicatorsLightOnlyWhileTheBoxDoesIt) {
  StartBox(SimOptions{});
  OpenWindow();
  Connect();
  ASSERT_TRUE(m_window->Page().IsShown());
  // The first status poll has come in when the input text shows.
  ASSERT_TRUE(LoopUntil([&] { return PageControl(1116).IsShown(); }));

  struct State {
    const char* what;
    int button;  // pressed to get there; 0 for the state the box starts in
    bool playing;
    bool recording;
  };
  const State kStates[] = {
      {"idle", 0, false, false},
      {"playing", 1108, true, false},
      {"recording", 1109, false, true},
      {"stopped", 1110, false, false},
  };
  // The drawn state is read where the drawing takes it from: a lit text wears its colour, a dimmed
  // one wears none and is drawn by the desktop's disabled look.
  const auto wears = [&](int id, const wxColour& lit) {
    const wxWindow& indicator = PageControl(id);
    return indicator.IsThisEnabled() && indicator.UseForegroundColour() &&
           indicator.GetForegroundColour() == lit;
  };
  const auto dimmed = [&](int id) {
    const wxWindow& indicator = PageControl(id);
    return !indicator.IsThisEnabled() && !indicator.UseForegroundColour();
  };
  const wxColour navy(0, 0, 128);
  const wxColour maroon(128, 0, 0);
  for (const State& state : kStates) {
    SCOPED_TRACE(state.what);
    if (state.button != 0) {
      Click(state.button);
    }
    const auto looksRight = [&] {
      return (state.playing ? wears(kPlayIndicator, navy) : dimmed(kPlayIndicator)) &&
             (state.recording ? wears(kRecordIndicator, maroon) : dimmed(kRecordIndicator));
    };
    EXPECT_TRUE(LoopUntil(looksRight));
    // What is drawn: a lit text shows coloured pixels, a dimmed one none.
    const auto drawnRight = [&] {
      const auto drawnLit = [&](int id) {
        return ColouredPixels(DrawnPicture(PageControl(id))) > 0;
      };
      return drawnLit(kPlayIndicator) == state.playing &&
             drawnLit(kRecordIndicator) == state.recording;
    };
    EXPECT_TRUE(LoopUntil(drawnRight))
        << "PLAY drawn lit: " << ColouredPixels(DrawnPicture(PageControl(kPlayIndicator)))
        << " coloured pixels, REC: " << ColouredPixels(DrawnPicture(PageControl(kRecordIndicator)));
  }
}

// The window is disabled while the image goes to the box, yet its bar must stay live: a bar
// drawn disabled shows no fill on this desktop's theme.
TEST_F(StripAndIndicatorTest, BarStaysLiveWhileTheRestOfTheWindowIsDisabledForATransfer) {
  constexpr int kImageBytes = 20000;  // nearly two seconds at 115200 baud
  SimOptions options;
  options.modelCode = 134;
  options.firmwareVersion = 12;
  options.lineBaud = 115200;
  StartBox(options);
  WriteImageFile(m_folder.Path() / "firmware", "PX-47", "13", std::string(kImageBytes, '\x5A'));
  OpenWindow();
  int seen = 0;
  // The bar as drawn once a quarter and once three quarters of the image have gone.
  wxImage early;
  wxImage late;
  EventProbe probe([&] {
    if (m_window->Page().IsThisEnabled() || m_window->Strip().m_nProgressTotal != kImageBytes) {
      return;
    }
    ++seen;
    EXPECT_TRUE(Bar().IsEnabled()) << "a disabled bar is drawn without its fill";
    EXPECT_FALSE(m_window->Strip().FindWindow(CInfo::kIdLogButton)->IsEnabled());
    const double done = static_cast<double>(Bar().GetValue()) / Bar().GetRange();
    if (!early.IsOk() && done >= 0.25) {
      early = DrawnPicture(Bar());
    } else if (!late.IsOk() && done >= 0.75) {
      late = DrawnPicture(Bar());
    }
  });
  probe.StartPosting();
  Connect();
  probe.StopPosting();
  EXPECT_GT(seen, 5) << "the transfer was not seen";
  ASSERT_TRUE(early.IsOk() && late.IsOk())
      << "the bar was not seen at a quarter and at three quarters";
  const int earlyFill = ColouredPixels(early);
  const int lateFill = ColouredPixels(late);
  EXPECT_GT(earlyFill, 0) << "no fill drawn at a quarter of the transfer";
  EXPECT_GT(lateFill, earlyFill) << "the drawn fill did not grow";
  EXPECT_TRUE(StillColoured(early, late)) << "the later fill does not cover the earlier one";
  EXPECT_LT(ColouredCentre(early), 0.5) << "the fill does not start at the left";
  EXPECT_EQ(m_window->m_nRestartWait, 19) << "the image was not written whole";
  EXPECT_TRUE(m_window->Page().IsThisEnabled());
  EXPECT_TRUE(m_window->Strip().IsThisEnabled());
}

}  // namespace
