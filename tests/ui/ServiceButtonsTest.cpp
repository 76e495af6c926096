// The page's clock and service controls on a simulated box: each case acts by control id as
// a user would and checks what the box received, to the byte.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "ModalDriver.h"
#include "PageOnBox.h"
#include "app/WindowPicture.h"
#include "page/PageControlIds.h"
#include "service/CRTC.h"
#include "service/FirmwareReload.h"
#include "service/YearFirstDatePicker.h"
#include "support/TempFolder.h"

namespace {

constexpr BoxClock kBoxClock{2024, 3, 9, 7, 5, 30};

class ServiceButtonsTest : public PageOnBox {
 protected:
  // Model 142 shows the clock; the manufacturer mode shows the service buttons.
  void SetUp() override {
    Open(142, OperatingModes{true, false});
    // The dialog's event loop would run the page's timer too; its status polls would
    // replace the clock a case sets and add requests of their own.
    m_page->PageTimer().Stop();
    m_link.SetTrace([this](std::string_view line) {
      if (line.substr(0, 2) == "->") {
        m_sent.emplace_back(line);
      }
    });
  }
  void PollClock(const BoxClock& c) { m_page->SetPolledClockForTest(c); }
  // Lets the page act on what it was asked to do after the current event.
  static void RunPending() { wxTheApp->ProcessPendingEvents(); }
  void FocusClockText() {
    wxFocusEvent event(wxEVT_SET_FOCUS, kClockText);
    event.SetEventObject(&Control(kClockText));
    Control(kClockText).ProcessWindowEvent(event);
    RunPending();
  }
  void ClickClockIcon(wxEventType type = wxEVT_LEFT_DOWN) {
    wxMouseEvent event(type);
    event.SetId(kClockIcon);
    event.SetEventObject(&Control(kClockIcon));
    Control(kClockIcon).ProcessWindowEvent(event);
    RunPending();
  }

  std::vector<std::string> m_sent;
};

// What the dialog shows, and the user's hand on it.
YearFirstDatePicker& DatePicker(CRTC& dialog) {
  return *dynamic_cast<YearFirstDatePicker*>(dialog.FindWindow(CRTC::kIdDate));
}
wxTextCtrl& TimeEdit(CRTC& dialog) {
  return *dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CRTC::kIdTime));
}
std::string ShownDate(CRTC& dialog) {
  return DatePicker(dialog).Date().Format("%Y-%m-%d").utf8_string();
}
std::string ShownTime(CRTC& dialog) {
  return TimeEdit(dialog).GetValue().utf8_string();
}
void Press(CRTC& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

TEST_F(ServiceButtonsTest, ClockSetSendsThePcsLocalTimeWithItsSeconds) {
  m_page->SetPcTimeSource([] { return kBoxClock; });
  Click(kClockSetButton);
  EXPECT_EQ(NewLines(), Codes{"D0 00 E8 07 03 09 07 05 1E"});
  EXPECT_EQ(m_sent, Codes{"-> 02 D4 08 00 E8 07 03 09 07 05 1E 25"});
}

// The strip says what time the box was given, or that it refused it.
TEST_F(ServiceButtonsTest, ClockSetSaysWhatTimeTheBoxWasGivenOrThatItRefused) {
  const struct {
    bool refuse;
    const char* shown;
  } kCases[] = {
      {false, "The box's clock was set to 2024/03/09 07:05:30."},
      {true, "The box refused the clock 2024/03/09 07:05:30."},
  };
  m_page->SetPcTimeSource([] { return kBoxClock; });
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shown);
    m_box.Box().SetRefusing(0xD0, c.refuse);
    Click(kClockSetButton);
    ASSERT_FALSE(m_strip.messages.empty());
    EXPECT_EQ(m_strip.messages.back().text, c.shown);
  }
}

TEST_F(ServiceButtonsTest, EdidProgramSendsCommandA0WithAnEmptyPayload) {
  Click(kEdidButton);
  EXPECT_EQ(NewLines(), Codes{"A0"});
  EXPECT_EQ(m_sent, Codes{"-> 02 A0 A0"});
}

TEST_F(ServiceButtonsTest, FirmwareReloadOnlyRaisesTheRequest) {
  ClearFirmwareReloadRequest();
  Click(kFirmwareReloadButton);
  EXPECT_TRUE(FirmwareReloadRequested());
  EXPECT_TRUE(NewLines().empty());
  ClearFirmwareReloadRequest();
}

// The next tick writes, with the logo named in the logo list, reads back and runs the logo
// step: with no such file in the logos folder, the prelude alone.
TEST_F(ServiceButtonsTest, FactoryDefaultWritesWithTheListedLogoOnTheNextTick) {
  m_page->SetText(kLogoList, "FACTORY.dg1");
  Click(kFactoryDefaultButton);
  EXPECT_EQ(m_page->ChangeCountdown(), 1);
  EXPECT_TRUE(m_page->LogoPending());
  EXPECT_TRUE(NewLines().empty());
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Written(lines[0]).LogoName, "FACTORY.dg1");
  EXPECT_EQ(lines[1], "70");
  EXPECT_EQ(lines[2], "90");
  EXPECT_FALSE(m_page->LogoPending());
}

// A logo the box could not be given is said on the strip beside the confirmed write: a file
// found faulty before its first request, and a step of the transfer the box refused.
TEST_F(ServiceButtonsTest, FactoryDefaultSaysWhenTheLogoDidNotReachTheBox) {
  m_folder.WriteFile("logos/EMPTY.dg1", "");
  m_folder.WriteFile("logos/STATION.dg1", std::string(600, 'L'));
  const struct {
    const char* logo;
    bool refuseAreas;
    Codes sent;  // after the write and the read-back
    const char* shown;
  } kCases[] = {
      {"EMPTY.dg1", false, {"90"}, "Written to the box. Logo file is empty"},
      {"STATION.dg1",
       true,
       {"90", "B0"},
       "Written to the box. Logo not written: the box did not confirm it"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.logo);
    m_box.Box().SetRefusing(0xB0, c.refuseAreas);
    m_strip.messages.clear();
    m_page->SetText(kLogoList, c.logo);
    Click(kFactoryDefaultButton);
    NewLines();
    Tick();
    const Codes sent = NewCodes();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(Codes(sent.begin() + 2, sent.end()), c.sent);
    ASSERT_FALSE(m_strip.messages.empty());
    EXPECT_EQ(m_strip.messages.back().text, c.shown);
  }
}

struct DialogCase {
  const char* why;
  std::function<void(CRTC&)> act;
  Codes sent;
};

// The dialog opens on the box's clock; OK sends only a change, with second 0.
TEST_F(ServiceButtonsTest, ClockDialogSendsOnlyAChangedClockWithSecondZero) {
  const DialogCase cases[] = {
      {"OK without a change", [](CRTC& d) { Press(d, CRTC::kIdOk); }, {}},
      {"minute changed to 07:06",
       [](CRTC& d) {
         TimeEdit(d).ChangeValue("07:06");
         Press(d, CRTC::kIdOk);
       },
       {"D0 00 E8 07 03 09 07 06 00"}},
      {"date changed",
       [](CRTC& d) {
         DatePicker(d).SetDate(wxDateTime(31, wxDateTime::Dec, 2025));
         Press(d, CRTC::kIdOk);
       },
       {"D0 00 E9 07 0C 1F 07 05 00"}},
      {"Cancel after changing the date",
       [](CRTC& d) {
         DatePicker(d).SetDate(wxDateTime(10, wxDateTime::Mar, 2024));
         Press(d, CRTC::kIdCancel);
       },
       {}},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.why);
    PollClock(kBoxClock);
    std::string date;
    std::string time;
    ModalDriver<CRTC> user([&](CRTC& dialog) {
      date = ShownDate(dialog);
      time = ShownTime(dialog);
      c.act(dialog);
    });
    ClickClockIcon();
    EXPECT_EQ(user.opened, 1);
    EXPECT_EQ(user.leftOpen, 0);
    EXPECT_EQ(date, "2024-03-09");
    EXPECT_EQ(time, "07:05");
    EXPECT_EQ(NewLines(), c.sent);
  }
}

// Every way of reaching the clock opens the dialog, each time it is tried.
TEST_F(ServiceButtonsTest, ClockTextAndIconOpenTheDialogEveryTime) {
  PollClock(kBoxClock);
  ModalDriver<CRTC> user([](CRTC& dialog) { Press(dialog, CRTC::kIdCancel); });
  FocusClockText();
  FocusClockText();
  EXPECT_EQ(user.opened, 2);
  ClickClockIcon(wxEVT_LEFT_DOWN);
  ClickClockIcon(wxEVT_LEFT_DCLICK);
  EXPECT_EQ(user.opened, 4);
  EXPECT_EQ(user.leftOpen, 0);
  EXPECT_TRUE(NewLines().empty());
}

// Before the first poll the box clock is all zeros, which is no date: the dialog starts
// from the PC's time.
TEST_F(ServiceButtonsTest, ClockDialogStartsFromThePcsTimeWithoutAPolledClock) {
  PollClock({0, 0, 0, 0, 0, 0});
  m_page->SetPcTimeSource([] { return BoxClock{2025, 6, 1, 12, 34, 56}; });
  std::string shown;
  ModalDriver<CRTC> user([&](CRTC& dialog) {
    shown = ShownDate(dialog) + " " + ShownTime(dialog);
    TimeEdit(dialog).ChangeValue("12:40");
    Press(dialog, CRTC::kIdOk);
  });
  ClickClockIcon();
  EXPECT_EQ(shown, "2025-06-01 12:34");
  EXPECT_EQ(NewLines(), Codes{"D0 00 E9 07 06 01 0C 28 00"});
}

// The date is drawn year first, as the strip's clock texts and the schedule list give it,
// whatever form the desktop's locale gives dates (the tests' C locale writes them month
// first); a date typed in that form is taken, and one that is no date keeps the dialog open.
TEST_F(ServiceButtonsTest, ClockDialogShowsAndTakesTheDateYearFirst) {
  PollClock(kBoxClock);
  std::string drawn;
  bool stayedOpen = false;
  ModalDriver<CRTC> user([&](CRTC& dialog) {
    auto& edit = dynamic_cast<wxTextEntry&>(DatePicker(dialog));
    drawn = edit.GetValue().utf8_string();
    edit.SetValue("2024/02/30");
    Press(dialog, CRTC::kIdOk);
    stayedOpen = dialog.IsModal();
    edit.SetValue("2024/02/29");
    Press(dialog, CRTC::kIdOk);
  });
  ClickClockIcon();
  EXPECT_EQ(drawn, "2024/03/09");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(NewLines(), Codes{"D0 00 E8 07 02 1D 07 05 00"});
}

// A time that is not an hour and a minute keeps the dialog open with a beep; nothing goes
// to the box until the user corrects it.
TEST_F(ServiceButtonsTest, ClockDialogRefusesATimeThatIsNoTime) {
  PollClock(kBoxClock);
  bool stayedOpen = false;
  ModalDriver<CRTC> user([&](CRTC& dialog) {
    TimeEdit(dialog).ChangeValue("25:00");
    Press(dialog, CRTC::kIdOk);
    stayedOpen = dialog.IsModal();
    TimeEdit(dialog).ChangeValue("8:15");
    Press(dialog, CRTC::kIdOk);
  });
  ClickClockIcon();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(NewLines(), Codes{"D0 00 E8 07 03 09 08 0F 00"});
}

// The dialog paints: a picture of it can be taken, into a folder of the test's own.
TEST_F(ServiceButtonsTest, ClockDialogPaints) {
  PollClock(kBoxClock);
  const TempFolder folder;
  const std::filesystem::path picture = folder.Path() / "clock-dialog.png";
  bool saved = false;
  ModalDriver<CRTC> user([&](CRTC& dialog) {
    dialog.Update();
    saved = SaveWindowPicture(dialog, picture.string());
    Press(dialog, CRTC::kIdCancel);
  });
  ClickClockIcon();
  EXPECT_TRUE(saved);
  EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

}  // namespace
