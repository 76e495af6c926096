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
// The lists and edits the exchange fills and takes; A and B are the first and second program.
constexpr int kTransmissionModeList = 1010;
constexpr int kBandwidthList = 1012;
constexpr int kCodeRateList = 1013;
constexpr int kGuardIntervalList = 1014;
constexpr int kIpProtocolList = 1017;
constexpr int kAudioBitRateListA = 1025;
constexpr int kVideoSourceList = 1028;
constexpr int kAudioSourceList = 1029;
constexpr int kLcnTypeList = 1031;
constexpr int kHdmiPcmVolumeList = 1032;
constexpr int kHardwareTypeList = 1097;
constexpr int kH264ProfileList = 1100;
constexpr int kAudioCodecListA = 1104;
constexpr int kVideoCodecList = 1107;
constexpr int kIrFrequencyList = 1140;
constexpr int kAudioBitRateListB = 1154;
constexpr int kAudioCodecListB = 1169;
constexpr int kTsIdEdit = 1008;
constexpr int kSymbolRateEdit = 1009;
constexpr int kServiceIdEditA = 1018;
constexpr int kNameEditA = 1019;
constexpr int kVideoPidEditA = 1020;
constexpr int kAudioPidEditA = 1021;
constexpr int kVideoKbpsEditA = 1022;
constexpr int kIpDestAddressEdit = 1023;
constexpr int kPmtPidEditA = 1024;
constexpr int kLcnEditA = 1026;
constexpr int kIpPortEdit = 1027;
constexpr int kHdLcnEdit = 1030;
constexpr int kNetworkIdEdit = 1035;
constexpr int kNetworkNameEdit = 1036;
constexpr int kReferenceEdit = 1060;
constexpr int kOriginalNetworkIdEdit = 1061;
constexpr int kVersionEdit = 1066;
constexpr int kIpAddressEdit = 1085;
constexpr int kIpMaskEdit = 1089;
constexpr int kIpGatewayEdit = 1090;
constexpr int kEitNameEditA = 1102;
constexpr int kEitTextEditA = 1105;
constexpr int kTtlEdit = 1119;
constexpr int kServiceIdEditB = 1141;
constexpr int kNameEditB = 1145;
constexpr int kVideoPidEditB = 1147;
constexpr int kAudioPidEditB = 1149;
constexpr int kVideoKbpsEditB = 1150;
constexpr int kPmtPidEditB = 1152;
constexpr int kLcnEditB = 1155;
constexpr int kEitNameEditB = 1165;
constexpr int kEitTextEditB = 1167;
// The second program's lists the page shows but does not send.
constexpr int kVideoSourceListB = 1160;
constexpr int kAudioSourceListB = 1161;
constexpr int kVideoCodecListB = 1170;
// The file player's buttons and the two status texts a poll fills.
constexpr int kPlayButton = 1108;
constexpr int kRecordButton = 1109;
constexpr int kStopButton = 1110;
constexpr int kStatusTextA = 1116;
constexpr int kStatusTextB = 1172;
// Hidden; its height is the page height shown without the manufacturer and advanced modes.
constexpr int kShortLayoutFrame = 1072;
// The signal plan beside the output parameters: the channel with what it carries and what the
// programs need, and below it what is wrong with them.
constexpr int kPlanText = 1190;
constexpr int kPlanWarningText = 1191;
// The MAC address's six byte edits, first byte first.
inline constexpr std::array<int, 6> kMacEdits = {1034, 1083, 1084, 1086, 1087, 1088};
