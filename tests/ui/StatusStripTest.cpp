/*
 * Tests the status strip on its own. Each test builds a strip in a fresh frame, drives it through
 * its public calls, and finds the controls it owns by id. The text and lamp timers are never left
 * to fire: tests call HandleTimer directly, so every expiry happens at a known point. The strip's
 * pause callback waits for nothing; it records each requested hold and the text showing at that
 * moment. The last test attaches a link on a simulated box to the strip and checks the lamps after
 * each transaction.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include <memory>

#include "app/ProgramIcon.h"
#include "link/CXmit.h"
#include "link/CommandCodes.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"

namespace {

// One call to the pause callback: the hold asked for, and what the text control showed while the
// caller was held.
struct Pause {
  int32_t ms;
  wxString textShown;
};

class StatusStripTest : public testing::Test {
 protected:
  StatusStripTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "strip")) {
    m_strip = MakeStrip(false);
  }
  ~StatusStripTest() override { delete m_frame; }

  // Each call adds a new strip as a child of m_frame, so deleting the frame in the destructor
  // deletes every strip made here too.
  CInfo* MakeStrip(bool advancedMode) {
    // The callback reads Text(), which looks in m_strip, not in the strip being built.
    auto* strip = new CInfo(m_frame, [this](int32_t ms) { pauses.push_back({ms, Text()}); });
    strip->LoadStripPictures(advancedMode, DrawProgramIcon(32));
    return strip;
  }
  wxString Text() const {
    return static_cast<wxStaticText*>(m_strip->FindWindow(CInfo::kIdText))->GetLabelText();
  }
  wxColour TextColour() const { return m_strip->FindWindow(CInfo::kIdText)->GetForegroundColour(); }
  wxGauge& Bar() const { return *static_cast<wxGauge*>(m_strip->FindWindow(CInfo::kIdProgress)); }
  const wxTimer& TextTimer() const { return m_strip->Timer(CInfo::kTextTimer); }

  wxFrame* m_frame;
  CInfo* m_strip;
  std::vector<Pause> pauses;
};

// The second message replaces the first and restarts the text timer with its own 300 ms. Neither
// call blocks, so no pause is recorded.
TEST_F(StatusStripTest, LaterMessageReplacesEarlierAndKeepsItsOwnTime) {
  m_strip->ShowStatusMessage("Waiting connection...", 2000, false);
  m_strip->ShowStatusMessage("Hardware connected", 300, false);
  EXPECT_EQ(Text(), "Hardware connected");
  EXPECT_TRUE(TextTimer().IsRunning());
  EXPECT_EQ(TextTimer().GetInterval(), 300);
  EXPECT_TRUE(pauses.empty());

  // Expiry of the text timer clears the text and does not re-arm the timer.
  m_strip->HandleTimer(CInfo::kTextTimer);
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(TextTimer().IsRunning());
}

// A blocking call goes through the pause callback with its own time, here 1000 ms, and the text
// stays up during the hold. The timer is still running afterwards to clear it.
TEST_F(StatusStripTest, BlockingMessageHoldsCallerWithTextUpThenClears) {
  m_strip->ShowStatusMessage("Do not switch off", 1000, true);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].ms, 1000);
  EXPECT_EQ(pauses[0].textShown, "Do not switch off");
  EXPECT_TRUE(TextTimer().IsRunning());

  m_strip->HandleTimer(CInfo::kTextTimer);
  EXPECT_EQ(Text(), "");
}

// The bar is there only while something moves: a total of 0 hides it whatever the position,
// and so does an empty bar, which is how callers reset it between transfers.
TEST_F(StatusStripTest, BarShowsOnlyWhileSomethingMoves) {
  struct Call {
    int32_t total;
    int32_t position;
    bool shown;
  };
  // Traced: (1, 0) hidden, position 0; (7, 3) shown; (7, 0) hidden again; (7, 7) shown; (0, 5)
  // hidden, total 0; (7, 1) shown. m_nProgressTotal takes the total even when the bar is hidden.
  const Call kCalls[] = {
      {1, 0, false}, {7, 3, true}, {7, 0, false}, {7, 7, true}, {0, 5, false}, {7, 1, true},
  };
  EXPECT_FALSE(Bar().IsShown());
  for (const Call& call : kCalls) {
    SCOPED_TRACE(testing::Message() << call.total << ", " << call.position);
    m_strip->SetProgress(call.total, call.position);
    EXPECT_EQ(Bar().IsShown(), call.shown);
    EXPECT_EQ(m_strip->m_nProgressTotal, call.total);
    if (call.shown) {
      EXPECT_EQ(Bar().GetRange(), call.total);
      EXPECT_EQ(Bar().GetValue(), call.position);
    }
  }
}

TEST_F(StatusStripTest, RangeIsSetOnlyWhenTotalChanges) {
  m_strip->SetProgress(5, 1);
  // A range the strip would overwrite if it set the range again for the same total.
  Bar().SetRange(50);
  m_strip->SetProgress(5, 2);
  EXPECT_EQ(Bar().GetRange(), 50);
  EXPECT_EQ(Bar().GetValue(), 2);

  // The total changes from 5 to 6, so the range is set again and the 50 written by hand is lost.
  m_strip->SetProgress(6, 2);
  EXPECT_EQ(Bar().GetRange(), 6);
}

// The text's grey and red are exact RGB values, so the sign and the colour are checked to change
// together in both directions.
TEST_F(StatusStripTest, TextIsRedExactlyWhileWarningSignShows) {
  const wxWindow* sign = m_strip->FindWindow(CInfo::kIdWarningSign);
  const wxColour grey(96, 96, 96);
  const wxColour red(255, 0, 0);
  EXPECT_FALSE(sign->IsShown());
  EXPECT_EQ(TextColour(), grey);

  m_strip->ShowWarningSign(true);
  EXPECT_TRUE(sign->IsShown());
  EXPECT_EQ(TextColour(), red);

  m_strip->ShowWarningSign(false);
  EXPECT_FALSE(sign->IsShown());
  EXPECT_EQ(TextColour(), grey);
}

TEST_F(StatusStripTest, AdvancedModeShowsDisabledLogButtonInsteadOfProgramIcon) {
  for (const bool advanced : {false, true}) {
    SCOPED_TRACE(advanced ? "advanced" : "ordinary");
    // These strips are not m_strip; m_frame owns them and deletes them.
    const CInfo* strip = MakeStrip(advanced);
    const wxWindow* logButton = strip->FindWindow(CInfo::kIdLogButton);
    EXPECT_EQ(logButton->IsShown(), advanced);
    EXPECT_FALSE(logButton->IsEnabled());
    EXPECT_EQ(strip->FindWindow(CInfo::kIdProgramIcon)->IsShown(), !advanced);
  }
}

TEST_F(StatusStripTest, ControlsSitAtTheirDialogUnitPlaces) {
  struct Place {
    int id;
    wxRect dialogUnits;
  };
  // Rectangles are x, y, width and height in dialog units. They are converted with the strip's own
  // ConvertDialogToPixels, so the check holds for any font size.
  const Place kPlaces[] = {
      {CInfo::kIdProgress, {6, 17, 458, 11}},    {CInfo::kIdText, {6, 6, 444, 11}},
      {CInfo::kIdActivityLamp, {452, 11, 5, 5}}, {CInfo::kIdTransferLamp, {458, 11, 5, 5}},
      {CInfo::kIdLogButton, {491, 6, 25, 23}},   {CInfo::kIdProgramIcon, {493, 8, 20, 20}},
      {CInfo::kIdWarningSign, {465, 5, 25, 23}},
  };
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.id);
    const wxWindow* control = m_strip->FindWindow(place.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetPosition(),
              m_strip->ConvertDialogToPixels(place.dialogUnits.GetPosition()));
    EXPECT_EQ(control->GetSize(), m_strip->ConvertDialogToPixels(place.dialogUnits.GetSize()));
  }
  EXPECT_EQ(m_strip->GetSize(), m_strip->ConvertDialogToPixels(wxSize(521, 41)));
}

// Every transaction on an open port lights the green lamp for 100 ms; one that moves data
// lights the red lamp too, for 200 ms.
TEST_F(StatusStripTest, LampsFollowEachTransactionOverTheLink) {
  BackgroundBox box;
  ASSERT_TRUE(box.Start(SimOptions{}));
  CXmit link;
  PortOpenResult opened = OpenSerialPort(box.Path());
  ASSERT_TRUE(opened.port);
  link.AttachPort(std::move(opened.port));
  link.SetStatusStrip(m_strip);
  // A full configuration record for model 142 gives the write a real payload.
  const std::vector<uint8_t> record = EncodeConfigRecord(FactoryConfig(142), 142);

  struct Transaction {
    const char* what;
    bool transfer;
    uint8_t code;
    std::vector<uint8_t> payload;
  };
  const Transaction kTransactions[] = {
      {"identify", false, kCmdIdentify, {}},
      {"configuration write", true, kCmdWriteConfig, record},
      {"configuration read", false, kCmdReadConfig, {}},
  };
  for (const Transaction& t : kTransactions) {
    SCOPED_TRACE(t.what);
    // Whether the red lamp lights depends only on this flag at the moment of sending, not on the
    // command code.
    link.m_bTransferLamp = t.transfer;
    EXPECT_TRUE(link.SendCommand(t.code, t.payload.data(), t.payload.size(), 500));
    EXPECT_TRUE(m_strip->IsLampLit(CInfo::kIdActivityLamp));
    EXPECT_EQ(m_strip->Timer(CInfo::kActivityLampTimer).GetInterval(), 100);
    EXPECT_EQ(m_strip->IsLampLit(CInfo::kIdTransferLamp), t.transfer);
    EXPECT_EQ(m_strip->Timer(CInfo::kTransferLampTimer).IsRunning(), t.transfer);
    if (t.transfer) {
      EXPECT_EQ(m_strip->Timer(CInfo::kTransferLampTimer).GetInterval(), 200);
    }

    // Both timers are handled even when the red one never started, so each transaction begins with
    // both lamps dark.
    m_strip->HandleTimer(CInfo::kActivityLampTimer);
    m_strip->HandleTimer(CInfo::kTransferLampTimer);
    EXPECT_FALSE(m_strip->IsLampLit(CInfo::kIdActivityLamp));
    EXPECT_FALSE(m_strip->IsLampLit(CInfo::kIdTransferLamp));
  }
  // Clears the link's pointer to the strip before the local link is destroyed at the end of the
  // test.
  link.SetStatusStrip(nullptr);
}

}  // namespace
