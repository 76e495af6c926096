#pragma once

#include <array>

// The settings page's controls that its rules address by id.
constexpr int kFrequencyEdit = 1007;
constexpr int kConstellationList = 1011;
constexpr int kTrackBar = 1015;
constexpr int kCableQamList = 1016;
constexpr int kLevelText = 1044;
constexpr int kCountryList = 1068;
constexpr int kFirmwareReloadButton = 1070;
constexpr int kFactoryDefaultButton = 1071;
constexpr int kLoadButton = 1073;
constexpr int kSaveButton = 1074;
constexpr int kRadioDvbC = 1075;
constexpr int kRadioDvbT = 1076;
constexpr int kRadioIp = 1077;
constexpr int kPlayFileEdit = 1078;
constexpr int kStrictCbrBox = 1079;
constexpr int kLogoList = 1082;
constexpr int kDhcpBox = 1091;
constexpr int kAllowVbrBox = 1098;
constexpr int kFileList = 1111;
constexpr int kUsbPicture = 1112;
constexpr int kPlayIndicator = 1113;
constexpr int kRecordIndicator = 1114;
constexpr int kHdmiIndicator = 1115;
constexpr int kPlayRecUsbBox = 1118;
constexpr int kAddPlayEntryButton = 1120;
constexpr int kDeleteEntryButton = 1121;
constexpr int kAutoText = 1122;
constexpr int kAddRecordEntryButton = 1123;
constexpr int kNewEntryStartDate = 1124;
constexpr int kNewEntryEndDate = 1125;
constexpr int kNewEntryStart = 1126;
constexpr int kNewEntryEnd = 1127;
constexpr int kFirstWeekdayBox = 1128;
constexpr int kLastWeekdayBox = 1134;
constexpr int kEdidButton = 1135;
constexpr int kClockSetButton = 1136;
constexpr int kClockText = 1137;
constexpr int kScheduleList = 1138;
constexpr int kClockIcon = 1142;
// The signal plan beside the output parameters: the channel with what it carries and what the
// programs need, and below it what is wrong with them.
constexpr int kPlanText = 1190;
constexpr int kPlanWarningText = 1191;
// The MAC address's six byte edits, first byte first.
inline constexpr std::array<int, 6> kMacEdits = {1034, 1083, 1084, 1086, 1087, 1088};
