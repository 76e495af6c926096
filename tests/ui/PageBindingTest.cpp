// The page's controls and timer reach the rules they belong to: each case acts as a user
// would, by control id, and checks the controls and what the box received.
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textentry.h>

#include <ostream>
#include <string>

#include "PageOnBox.h"
#include "record/DeviceConfig.h"

namespace {

class PageBindingTest : public PageOnBox {};

TEST_F(PageBindingTest, ThreeQuickKeystrokesInTheLcnEditGiveOneWriteTenTicksLater) {
  Open(142);
  Type(1026, "4");
  Tick(2);
  Type(1026, "47");
  Tick(2);
  Type(1026, "471");
  Tick(9);
  EXPECT_EQ(NewCodes(), Codes(13, "40"));
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Written(lines[0]).Programs[0].Lcn, 471);
  EXPECT_EQ(lines[1], "70");
  EXPECT_EQ(Text(1026), "471");
}

struct ModeCase {
  int radio;
  int32_t mode;
  std::vector<int> enabled;
  std::vector<int> disabled;
  int shownList;
  int hiddenList;
};

// The constellation list of DVB-T and the QAM list of DVB-C share one place and swap.
TEST_F(PageBindingTest, ModeRadioEnablesItsControlsSwapsTheListsAndIsWritten) {
  Open(121);
  const ModeCase cases[] = {
      {1075, kOutputDvbC, {1007, 1009, 1016, 1015}, {1010, 1017, 1027}, 1016, 1011},
      {1077, kOutputIp, {1017, 1027}, {1007, 1009, 1011, 1015}, 1011, 1016},
      {1076, kOutputDvbT, {1007, 1010, 1011, 1015}, {1009, 1017, 1027}, 1011, 1016},
  };
  for (const ModeCase& mode : cases) {
    SCOPED_TRACE(mode.radio);
    Click(mode.radio);
    for (const int id : mode.enabled) {
      EXPECT_TRUE(Control(id).IsEnabled()) << id;
    }
    for (const int id : mode.disabled) {
      EXPECT_FALSE(Control(id).IsEnabled()) << id;
    }
    EXPECT_TRUE(Control(mode.shownList).IsShown());
    EXPECT_FALSE(Control(mode.hiddenList).IsShown());
    NewLines();
    Tick(10);
    const std::vector<std::string> lines = NewLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Written(lines[lines.size() - 2]).Mode, mode.mode);
  }
}

TEST_F(PageBindingTest, FrequencyOutOfRangeWarnsAndIsSentAs474000) {
  Open(121);
  Type(1007, "900000");
  Tick(10);
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  EXPECT_EQ(m_notices.boxes[0].text, "Enter an integer between 47000 and 862000.");
  EXPECT_TRUE(m_notices.boxes[0].warning);
  const std::vector<std::string> lines = NewLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Written(lines[lines.size() - 2]).FrequencyKHz, 474000);
  EXPECT_EQ(Text(1007), "474000");
}

TEST_F(PageBindingTest, StatusReplyIsShownAsInputTextWithTheFileControlsEnabled) {
  Open(142);
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"40"});
  EXPECT_EQ(Text(1116), "1080P50 PCM");
  EXPECT_TRUE(Control(1116).IsShown());
  for (const int id : {1111, 1078, 1108}) {
    EXPECT_TRUE(Control(id).IsEnabled()) << id;
  }
}

TEST_F(PageBindingTest, PlayButtonAfterAnEditSendsTheWriteThenThePlayInOneTick) {
  Open(142);
  Type(1026, "12");
  Tick(3);
  EXPECT_EQ(NewCodes(), Codes(3, "40"));
  Click(1108);
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Written(lines[0]).Programs[0].Lcn, 12);
  EXPECT_EQ(lines[1], "70");
  EXPECT_EQ(lines[2], "30 01");
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"40"});
}

// Model 121's track bar runs to 29 dB; moving it shows the level at once, and letting it go
// writes it ten ticks later.
TEST_F(PageBindingTest, TrackBarShowsTheLevelWhileMovedAndWritesItWhenLetGo) {
  Open(121);
  auto& bar = dynamic_cast<wxSlider&>(Control(1015));
  EXPECT_EQ(bar.GetMax(), 29);
  bar.SetValue(23);
  wxCommandEvent moved(wxEVT_SLIDER, 1015);
  bar.ProcessWindowEvent(moved);
  EXPECT_EQ(Text(1044), "23dB");
  wxScrollEvent released(wxEVT_SCROLL_THUMBRELEASE, 1015, 23);
  bar.ProcessWindowEvent(released);
  Tick(10);
  const std::vector<std::string> lines = NewLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Written(lines[lines.size() - 2]).LevelAttenuationDb, 23);
}

// With DHCP the box takes its address from the network, so its own address edits rest.
TEST_F(PageBindingTest, DhcpBoxDisablesTheAddressEditsAndIsWritten) {
  OperatingModes advanced;
  advanced.advanced = true;
  Open(121, advanced);
  const bool dhcp = dynamic_cast<wxCheckBox&>(Control(1091)).GetValue();
  for (const bool on : {!dhcp, dhcp}) {
    SCOPED_TRACE(on);
    Click(1091);
    for (const int id : {1085, 1089, 1090}) {
      EXPECT_EQ(Control(id).IsEnabled(), !on) << id;
    }
    Tick(10);
    const std::vector<std::string> lines = NewLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Written(lines[lines.size() - 2]).Dhcp, on ? 1 : 0);
  }
}

// Letters in the TTL edit stop the exchange there: what comes before it is written, the
// frequency after it keeps the value the box had.
TEST_F(PageBindingTest, TtlLettersWarnAndStopTheExchangeBeforeTheFrequency) {
  Open(121);
  const int frequencyBefore = std::stoi(Text(1007));
  Type(1119, "ab");
  Type(1027, "4000");
  Type(1007, "500000");
  Tick(10);
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  EXPECT_EQ(m_notices.boxes[0].text, "Enter an integer.");
  EXPECT_TRUE(m_notices.boxes[0].warning);
  const std::vector<std::string> lines = NewLines();
  ASSERT_GE(lines.size(), 2u);
  const DeviceConfig written = Written(lines[lines.size() - 2]);
  EXPECT_EQ(written.IpPort, 4000);
  EXPECT_EQ(written.FrequencyKHz, frequencyBefore);
}

// The Play/Rec USB box switches the status poll and the file controls with it, once the
// box has taken the change.
TEST_F(PageBindingTest, PlayRecUsbBoxSwitchesTheStatusPoll) {
  OperatingModes manufacturer;
  manufacturer.manufacturer = true;
  Open(134, manufacturer);
  const bool usb = dynamic_cast<wxCheckBox&>(Control(1118)).GetValue();
  for (const bool on : {!usb, usb}) {
    SCOPED_TRACE(on);
    Click(1118);
    Tick(10);
    NewLines();
    Tick();
    EXPECT_EQ(NewCodes(), Codes{on ? "40" : "10"});
    EXPECT_EQ(Control(1108).IsEnabled(), on);
  }
}

struct ModelCase {
  const char* name;
  uint8_t model;
  OperatingModes modes;
  std::vector<int> enabled;
  std::vector<int> disabled;
  std::vector<int> shown;
  std::vector<int> hidden;
};

void PrintTo(const ModelCase& c, std::ostream* out) {
  *out << c.name;
}

class ModelRulesTest : public PageOnBox, public testing::WithParamInterface<ModelCase> {};

// The model's rules reach the controls once the page starts on a box: DVB-C (1075) only on
// the multi-mode model, program B (1157) only with two programs, the USB switch (1118) only
// for the manufacturer, the box network (1091, 1096) only on the multi-mode model and only
// in the modes that show it, the clock (1137) only on its models.
TEST_P(ModelRulesTest, ControlsFollowTheModelAndMode) {
  const ModelCase& c = GetParam();
  Open(c.model, c.modes);
  for (const int id : c.enabled) {
    EXPECT_TRUE(Control(id).IsEnabled()) << id;
  }
  for (const int id : c.disabled) {
    EXPECT_FALSE(Control(id).IsEnabled()) << id;
  }
  for (const int id : c.shown) {
    EXPECT_TRUE(Control(id).IsShown()) << id;
  }
  for (const int id : c.hidden) {
    EXPECT_FALSE(Control(id).IsShown()) << id;
  }
}

constexpr OperatingModes kNormal{};
constexpr OperatingModes kAdvanced{false, true};
constexpr OperatingModes kManufacturer{true, false};

INSTANTIATE_TEST_SUITE_P(
    Models, ModelRulesTest,
    testing::Values(
        ModelCase{"M121Normal", 121, kNormal, {1075}, {1157, 1118}, {}, {1137, 1091, 1073}},
        ModelCase{"M121Advanced", 121, kAdvanced, {1075, 1091}, {1157, 1096}, {1091, 1096}, {1073}},
        ModelCase{
            "M121Manufacturer", 121, kManufacturer, {1075, 1091, 1096}, {1118}, {1073}, {1137}},
        ModelCase{"M128Advanced", 128, kAdvanced, {}, {1075, 1157, 1091}, {1091}, {1137}},
        ModelCase{"M142Manufacturer",
                  142,
                  kManufacturer,
                  {1157, 1118},
                  {1075, 1091, 1096},
                  {1137, 1073},
                  {}}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// A new schedule entry starts as the whole day, shown as text in the time edits.
TEST_F(PageBindingTest, NewEntryTimesShowTheWholeDay) {
  Open(142);
  EXPECT_EQ(dynamic_cast<wxTextEntry&>(Control(1126)).GetValue(), "00:00");
  EXPECT_EQ(dynamic_cast<wxTextEntry&>(Control(1127)).GetValue(), "23:59");
}

}  // namespace
