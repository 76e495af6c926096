#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/CSetting.h"
#include "page/PageLayout.h"
#include "service/DialogUnits.h"
#include "support/RecordingStatusStrip.h"

namespace {

struct LayoutCase {
  int language;
  OperatingModes modes;
  const char* mode;
};

class PageLayoutCheckTest : public testing::TestWithParam<LayoutCase> {};

// Every control the mode shows lies inside the page without touching another, every label
// shows its whole text in the language, every check box and radio button has room for its
// mark and its whole caption (a narrower one cuts its letters, and GTK complains on the
// terminal at every start), and the window with its strip fits a 1366 x 768
// screen with room for a panel.
TEST_P(PageLayoutCheckTest, NothingOverlapsOrIsCutAndTheWindowFitsALaptop) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "layout");
  frame->SetFont(DialogFont(frame));
  CXmit link;
  BoxIdentity identity;
  RecordingNotices notices;
  RecordingStatusStrip strip;
  const PageSetup setup{GetParam().modes, GetParam().language, "."};
  auto* page = new CSetting(frame, link, identity, notices, strip, setup);
  page->ShowModeControls();
  const wxRect pageRect(wxPoint(0, 0), page->GetClientSize());
  const int shownHeight = page->ShownHeight();

  std::vector<std::pair<int, wxRect>> shown;
  for (const PageControl& control : PageLayout()) {
    if (control.id == 0 || control.kind == ControlKind::kFrame) {
      continue;
    }
    const wxWindow* window = page->FindWindow(control.id);
    ASSERT_NE(window, nullptr) << control.id;
    const wxRect rect = window->GetRect();
    if (!window->IsShown() || rect.GetTop() >= shownHeight) {
      continue;
    }
    SCOPED_TRACE(control.id);
    EXPECT_TRUE(pageRect.Contains(rect));
    EXPECT_LE(rect.GetBottom(), shownHeight);
    if (const auto* text = dynamic_cast<const wxStaticText*>(window)) {
      EXPECT_LE(text->GetTextExtent(text->GetLabelText()).x, rect.width) << text->GetLabelText();
    }
    if (dynamic_cast<const wxCheckBox*>(window) || dynamic_cast<const wxRadioButton*>(window)) {
      EXPECT_LE(window->GetBestSize().x, rect.width) << window->GetLabel();
    }
    for (const auto& [other, otherRect] : shown) {
      EXPECT_FALSE(rect.Intersects(otherRect)) << "overlaps " << other;
    }
    shown.emplace_back(control.id, rect);
  }
  constexpr int kScreenWidth = 1366;
  constexpr int kScreenHeight = 768;
  constexpr int kPanelAndCaption = 80;
  const int stripHeight = page->ConvertDialogToPixels(wxSize(0, 41)).y;
  EXPECT_LE(page->ConvertDialogToPixels(wxSize(521, 0)).x, kScreenWidth);
  const int shortHeight = page->ConvertDialogToPixels(wxSize(0, kShortLayoutHeightDu)).y;
  EXPECT_LE(shortHeight + stripHeight + kPanelAndCaption, kScreenHeight);
  frame->Destroy();
}

std::vector<LayoutCase> AllCases() {
  std::vector<LayoutCase> cases;
  for (int language = 0; language < 6; ++language) {
    cases.push_back({language, {false, false}, "Normal"});
    cases.push_back({language, {false, true}, "Advanced"});
    cases.push_back({language, {true, false}, "Manufacturer"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndModes, PageLayoutCheckTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           return std::string(info.param.mode) + "Language" +
                                  std::to_string(info.param.language);
                         });

}  // namespace
