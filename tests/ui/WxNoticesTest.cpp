// Message boxes as the desktop gets them: a refusal of what the user entered carries the
// warning sign, other notices keep the desktop's plain box.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "service/WxNotices.h"

namespace {

// Looks at each box instead of waiting for a user to take it away.
class LookedAtNotices : public WxNotices {
 public:
  struct Seen {
    wxString text;
    wxString caption;
    long style;
  };
  std::vector<Seen> seen;
  int answer = wxID_OK;

 protected:
  int ShowBox(wxMessageDialog& box) override {
    seen.push_back({box.GetMessage(), box.GetTitle(), box.GetMessageDialogStyle()});
    return answer;
  }
};

TEST(WxNoticesTest, OnlyAWarningBoxCarriesTheWarningSign) {
  struct Case {
    const char* what;
    void (Notices::*show)(const std::string&, const std::string&);
    long icon;
  };
  const Case kCases[] = {
      {"warning", &Notices::WarningBox, wxICON_WARNING},
      {"message", &Notices::MessageBox, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    LookedAtNotices notices;
    (notices.*c.show)("Enter an integer between 47000 and 862000.", "Velmora");
    ASSERT_EQ(notices.seen.size(), 1u);
    EXPECT_EQ(notices.seen[0].text, "Enter an integer between 47000 and 862000.");
    EXPECT_EQ(notices.seen[0].caption, "Velmora");
    EXPECT_EQ(notices.seen[0].style & wxICON_MASK, c.icon);
    EXPECT_EQ(notices.seen[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
  }
}

// Every box carries the program's name as its title, also where the caller gives none; a
// caller's own caption follows the name.
TEST(WxNoticesTest, EveryBoxIsTitledWithTheProgramsName) {
  const struct {
    const char* caption;
    const char* title;
  } kCaptions[] = {{"", "Velmora"}, {"Velmora", "Velmora"}, {"ERROR", "Velmora - ERROR"}};
  for (const auto& c : kCaptions) {
    SCOPED_TRACE(c.caption);
    LookedAtNotices notices;
    notices.MessageBox("The box still reports firmware 10 after the upgrade to 12.", c.caption);
    notices.WarningBox("Enter an integer.", c.caption);
    notices.AskWarningQuestion("Load it all the same?", c.caption);
    ASSERT_EQ(notices.seen.size(), 3u);
    for (const auto& box : notices.seen) {
      EXPECT_EQ(box.caption, c.title);
    }
  }
}

// The question before a file with an odd value is loaded: the warning sign, Yes and No with
// No the default, and only Yes takes the file.
TEST(WxNoticesTest, QuestionIsAWarningThatDefaultsToNo) {
  const struct {
    int answer;
    bool taken;
  } kCases[] = {{wxID_YES, true}, {wxID_NO, false}, {wxID_CANCEL, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    LookedAtNotices notices;
    notices.answer = c.answer;
    EXPECT_EQ(notices.AskWarningQuestion("Load it all the same?", "Velmora"), c.taken);
    ASSERT_EQ(notices.seen.size(), 1u);
    EXPECT_EQ(notices.seen[0].text, "Load it all the same?");
    EXPECT_EQ(notices.seen[0].style & wxICON_MASK, wxICON_WARNING);
    EXPECT_EQ(notices.seen[0].style & (wxOK | wxCANCEL | wxYES_NO), wxYES_NO);
    EXPECT_EQ(notices.seen[0].style & wxNO_DEFAULT, wxNO_DEFAULT);
  }
}

}  // namespace
