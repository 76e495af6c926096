/*
 * Checks the functions that enable, disable, show or hide numbered page controls on a
 * ControlBoard. The deciding inputs are output mode and hardware type, model context, operating
 * modes and a DHCP check box. Every test starts from a fresh board, calls one function (or two, in
 * a set order) and compares Enabled and Shown for chosen control ids. Ids not listed in a case are
 * left unchecked.
 */
#include "page/PageEnabling.h"

#include <gtest/gtest.h>

#include "ControlBoard.h"
#include "support/RecordingStatusStrip.h"

namespace {

// The output mode and hardware type passed to ShowModeControls, with the ids that must end up
// enabled and the ids that must end up disabled.
struct ModeCase {
  int mode;
  int hardwareType;
  std::vector<int> enabled;
  std::vector<int> disabled;
};

TEST(ShowModeControlsTest, EachOutputModeEnablesItsControls) {
  // The last row repeats mode 1 with hardware type 1. It must keep 1007 enabled while also
  // disabling 1077, 1028, 1160, 1029 and 1161.
  const ModeCase cases[] = {
      {0, 0, {1017, 1023, 1027, 1119, 1077, 1028}, {1007, 1012, 1011, 1015, 1010, 1016, 1009}},
      {1, 0, {1007, 1012, 1011, 1010, 1013, 1014, 1015, 1044}, {1016, 1009, 1017, 1023, 1119}},
      {2, 0, {1007, 1016, 1009, 1015}, {1011, 1010, 1013, 1014, 1017}},
      {1, 1, {1007}, {1077, 1028, 1160, 1029, 1161}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hardware " << c.hardwareType);
    ControlBoard board;
    ShowModeControls(board, c.mode, c.hardwareType);
    for (const int id : c.enabled) {
      EXPECT_TRUE(board.Enabled(id)) << id;
    }
    for (const int id : c.disabled) {
      EXPECT_FALSE(board.Enabled(id)) << id;
    }
    // Controls 1011 and 1016 take turns: mode 2 shows 1016 and hides 1011, and every other mode
    // does the reverse.
    EXPECT_EQ(board.Shown(1011), c.mode != 2);
    EXPECT_EQ(board.Shown(1016), c.mode == 2);
  }
}

// why only names the case in the failure trace; context goes to ShowModelControls unchanged.
struct ModelCase {
  const char* why;
  ModelContext context;
  std::vector<int> enabled;
  std::vector<int> disabled;
};

TEST(ShowModelControlsTest, ElevenRulesByModelAndMode) {
  // OperatingModes carries two flags. Setting the second gives the advanced mode, setting the
  // first gives the manufacturer mode, and setting neither gives the normal mode.
  const OperatingModes normal{};
  const OperatingModes advanced{false, true};
  const OperatingModes manufacturer{true, false};
  const ModelCase cases[] = {
      {"121 normal",
       {121, 1, normal, false},
       {1075, 1107, 1028, 1100, 1098, 1032, 1030, 1102, 1170, 1162, 1165},
       {1141, 1145, 1150, 1154, 1085, 1091, 1034, 1096, 1118, 1135, 1140}},
      {"121 advanced",
       {121, 1, advanced, false},
       {1085, 1089, 1090, 1091, 1034, 1088, 1092},
       {1096, 1097, 1118}},
      {"121 manufacturer", {121, 1, manufacturer, false}, {1096, 1097, 1085}, {1118}},
      {"128 manufacturer",
       {128, 1, manufacturer, false},
       {1118},
       {1096, 1097, 1085, 1075, 1135, 1140, 1124}},
      {"142 normal with USB",
       {142, 2, normal, true},
       {1141, 1145, 1155, 1152, 1147, 1149, 1150, 1169, 1154, 1157, 1173, 1111, 1078, 1108, 1124,
        1138, 1128, 1135},
       {1162, 1165, 1167, 1170, 1160, 1161, 1030, 1102, 1107, 1028, 1118, 1121, 1140}},
      {"134 without USB",
       {134, 1, normal, false},
       {1139, 1140, 1135},
       {1111, 1078, 1108, 1113, 1124, 1138, 1141}},
      {"131 with USB", {131, 1, normal, true}, {1124, 1140}, {1135, 1121}},
      {"143 with USB", {143, 1, normal, true}, {1135, 1140, 1111}, {1124, 1138}},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(c.why);
    ControlBoard board;
    RecordingNotices notices;
    // ShowModelControls returns the context's playRecUsb flag, and control 1112 is shown exactly
    // when that flag is set.
    EXPECT_EQ(ShowModelControls(board, c.context, notices), c.context.playRecUsb);
    for (const int id : c.enabled) {
      EXPECT_TRUE(board.Enabled(id)) << id;
    }
    for (const int id : c.disabled) {
      EXPECT_FALSE(board.Enabled(id)) << id;
    }
    // For every listed model, 1116 and 1172 stay hidden and no notice box appears.
    EXPECT_FALSE(board.Shown(1116));
    EXPECT_FALSE(board.Shown(1172));
    EXPECT_EQ(board.Shown(1112), c.context.playRecUsb);
    EXPECT_TRUE(notices.boxes.empty());
  }
}

TEST(ShowModelControlsTest, ClockOnlyOnItsModelsAndUnknownCodeNoticedWithEdidEnabled) {
  // Control 1137 is shown for each of these six model codes.
  for (const int model : {131, 134, 135, 138, 140, 142}) {
    ControlBoard board;
    RecordingNotices notices;
    ShowModelControls(board, {static_cast<uint8_t>(model), 1, {}, false}, notices);
    EXPECT_TRUE(board.Shown(1137)) << model;
  }
  ControlBoard board;
  RecordingNotices notices;
  // Model code 200 has no rules. Control 1137 stays hidden, 1135 is still enabled, and exactly one
  // box is raised with caption ERROR and text UNDEFINED VALUE.
  ShowModelControls(board, {200, 1, {}, false}, notices);
  EXPECT_FALSE(board.Shown(1137));
  EXPECT_TRUE(board.Enabled(1135));
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text, "UNDEFINED VALUE");
  EXPECT_EQ(notices.boxes[0].caption, "ERROR");
}

// The first fill of a LITE model 121 runs the mode rules before the model rules, which
// enable the source lists again.
TEST(ShowModelControlsTest, ModelRulesAfterModeRulesReEnableSourcesOnLite) {
  ControlBoard board;
  RecordingNotices notices;
  // Mode 1 with hardware type 1 disables 1028. The model rules that run afterwards must enable it
  // again, along with 1029 and 1160, so the order of the two calls decides the result.
  ShowModeControls(board, 1, 1);
  EXPECT_FALSE(board.Enabled(1028));
  ShowModelControls(board, {121, 1, {}, false}, notices);
  EXPECT_TRUE(board.Enabled(1028));
  EXPECT_TRUE(board.Enabled(1029));
  EXPECT_TRUE(board.Enabled(1160));
}

TEST(OperatingModeControlsTest, VisibilityAndEditingByMode) {
  struct Case {
    OperatingModes modes;
    bool fileButtons;
    bool boxSettings;
    bool editable;
  };
  // Normal mode hides both groups. Advanced mode shows the box settings but leaves 1060, 1068,
  // 1097 and 1082 read-only. Manufacturer mode shows both groups and makes those four editable.
  for (const Case& c : {Case{{false, false}, false, false, false},
                        {{false, true}, false, true, false},
                        {{true, false}, true, true, true}}) {
    ControlBoard board;
    ShowOperatingModeControls(board, c.modes);
    for (const int id : {1073, 1074, 1070, 1135, 1136}) {
      EXPECT_EQ(board.Shown(id), c.fileButtons) << id;
    }
    for (const int id : {1058, 1060, 1068, 1097, 1085, 1091, 1082, 1071, 1034, 1088}) {
      EXPECT_EQ(board.Shown(id), c.boxSettings) << id;
    }
    for (const int id : {1060, 1068, 1097, 1082}) {
      EXPECT_EQ(board.Enabled(id), c.editable) << id;
    }
  }
}

TEST(ShowDhcpControlsTest, IpSettingsEditableOnlyWithoutDhcp) {
  ControlBoard board;
  // With 1091 checked, 1085, 1089 and 1090 are disabled. Unchecking it and running
  // ShowDhcpControls again enables them, so the function reads the check box each time it runs.
  board.SetChecked(1091, true);
  ShowDhcpControls(board);
  for (const int id : {1085, 1089, 1090}) {
    EXPECT_FALSE(board.Enabled(id));
  }
  board.SetChecked(1091, false);
  ShowDhcpControls(board);
  for (const int id : {1085, 1089, 1090}) {
    EXPECT_TRUE(board.Enabled(id));
  }
}

}  // namespace
