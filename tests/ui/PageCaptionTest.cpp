// Which control shows which text: the settings page's caption list, written out by hand, on
// the real page in each of the six languages.
#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/frame.h>

#include "lang/Labels.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/CSetting.h"
#include "service/DialogUnits.h"
#include "support/RecordingStatusStrip.h"

namespace {

// Pairs a control id on the page with the label id whose text, looked up by GetLabel in the test's
// language, that control must show.
struct Caption {
  int control;
  int label;
};

// Control id -> label id; program B's controls repeat program A's labels.
constexpr Caption kCaptionList[] = {
    {1033, 8},  {1037, 9},  {1038, 10}, {1039, 11}, {1040, 12}, {1041, 13}, {1042, 14}, {1043, 15},
    {1045, 16}, {1062, 17}, {1046, 18}, {1047, 19}, {1048, 20}, {1157, 20}, {1049, 18}, {1144, 18},
    {1050, 19}, {1146, 19}, {1065, 21}, {1051, 22}, {1156, 22}, {1064, 23}, {1163, 23}, {1052, 24},
    {1153, 24}, {1053, 25}, {1148, 25}, {1054, 26}, {1151, 26}, {1080, 31}, {1103, 33}, {1166, 33},
    {1106, 34}, {1168, 34}, {1098, 32}, {1055, 27}, {1056, 28}, {1057, 29},
};

// A control id with the literal text it must show whatever the language.
struct FixedCaption {
  int control;
  const char* text;
};

// Captions outside the list keep their template text in every language.
constexpr FixedCaption kFixedCaptions[] = {
    {1076, "DVB-T"},          {1117, "TTL :"},
    {1099, "H264 Profile :"}, {1067, "Vers. :"},
    {1059, "VIDEO"},          {1063, "AUDIO"},
    {1081, "Logo :"},         {1069, "Def. Country :"},
    {1118, "Play/Rec USB"},   {1071, "SET FACTORY DEFAULT"},
    {1073, "LOAD"},
};

class PageCaptionTest : public testing::TestWithParam<int> {
 protected:
  // The frame gets the dialog font before the page is created, so the page is built under that
  // font; the modes {true, false} are the same as kManufacturer's in the binding tests.
  PageCaptionTest() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "captions");
    m_frame->SetFont(DialogFont(m_frame));
    const PageSetup setup{{true, false}, GetParam(), "."};
    m_page = new CSetting(m_frame, m_link, m_identity, m_notices, m_strip, setup);
  }
  // Destroying the frame also destroys the page, its child, so m_page is not deleted separately.
  ~PageCaptionTest() override { m_frame->Destroy(); }

  // GetLabelText strips mnemonic markers; an id that is missing or not a wxControl yields "(no
  // control)", so the failure names the control instead of crashing.
  std::string Shown(int id) const {
    const auto* control = dynamic_cast<const wxControl*>(m_page->FindWindow(id));
    return control ? control->GetLabelText().utf8_string() : "(no control)";
  }

  // These four are handed to the page by reference and live as long as the fixture.
  CXmit m_link;
  BoxIdentity m_identity;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
  wxFrame* m_frame;
  CSetting* m_page;
};

// Repeated label ids are checked for every control listed, so program B's controls must show the
// same text as program A's.
TEST_P(PageCaptionTest, EachControlShowsItsLabelInTheStartupLanguage) {
  for (const Caption& caption : kCaptionList) {
    EXPECT_EQ(Shown(caption.control), GetLabel(GetParam(), caption.label))
        << "control " << caption.control << " should show label " << caption.label;
  }
}

TEST_P(PageCaptionTest, WeekdayBoxesShowTheWeekdayLetters) {
  // The seven weekday boxes have consecutive ids from 1128, day 0 first.
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(Shown(1128 + day), GetDayLetter(GetParam(), day)) << "day " << day;
  }
}

TEST_P(PageCaptionTest, OtherCaptionsKeepTheirTemplateText) {
  for (const FixedCaption& caption : kFixedCaptions) {
    EXPECT_EQ(Shown(caption.control), caption.text) << "control " << caption.control;
  }
}

// One instance per language index, from 0 up to kLanguageCount - 1, named Language0, Language1 and
// so on.
INSTANTIATE_TEST_SUITE_P(Languages, PageCaptionTest, testing::Range(0, kLanguageCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Language" + std::to_string(info.param);
                         });

}  // namespace
