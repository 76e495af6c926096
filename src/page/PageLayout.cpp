/*
 * Builds the settings page once as a flat list of controls, each with an id, kind, caption, label
 * index, box and list items, and answers lookups into it. Program B's rows are program A's copied
 * 70 units lower under B's ids. CaptionOf gives a control's text in a language, and
 * ControlGroupIds hands out the fixed id sets the enabling rules switch together, where one
 * control can belong to several sets.
 */
#include "page/PageLayout.h"

#include <algorithm>

#include "lang/Labels.h"
#include "page/PageControlIds.h"

namespace {

using K = ControlKind;
// A label index of kNoLabel makes CaptionOf show the table's caption as it stands, the same in
// every language; any index from 0 up is read from the language's labels instead.
constexpr int kNoLabel = -1;

// Field rows are 16 units apart: a field 14 high, its label 9 high three units lower, so
// the text lines up with the field's.
constexpr int kLabelDrop = 3;

// Labels carry no list items; given the field row's y, e.g. 20, the label's box starts at 23 and
// is 9 high, so its text sits level with the 14-high field.
PageControl Label(int id, int labelId, const char* caption, int x, int y, int width) {
  return {id, K::kLabel, caption, labelId, {x, y + kLabelDrop, width, 9}, {}};
}
PageControl Field(int id, ControlKind kind, int x, int y, int width,
                  std::vector<std::string_view> items = {}) {
  return {id, kind, "", kNoLabel, {x, y, width, 14}, std::move(items)};
}
// Separators all take id 0, which FindPageControl never answers, and run from x 6 across 508 units
// to x 514, where most rows' last field ends (461 + 53).
PageControl Separator(int y) {
  return {0, K::kSeparator, "", kNoLabel, {6, y, 508, 1}, {}};
}

// Program A's and B's lists share these items; the exchange stores a list's selection index, so an
// item's position here is the value it is stored as.
const std::vector<std::string_view> kVideoCodecs = {"H264", "MPEG2-SD", "MPEG2"};
const std::vector<std::string_view> kVideoSources = {"HDMI", "COMP.", "PC"};
const std::vector<std::string_view> kAudioCodecs = {"AAC-LC", "MPEG1-L2"};
const std::vector<std::string_view> kAudioSources = {"HDMI", "ANALOG"};
const std::vector<std::string_view> kAudioRates = {"128 Kb/s", "192 Kb/s", "256 Kb/s", "320  Kb/s"};

// Output band: the mode radios at the left edge, the RF rows, the IP row, and below a
// separator the encoder options.
void AddOutputBand(std::vector<PageControl>& page) {
  // The radios stack 14 units apart left of the label and field grid, which starts at x 56.
  // kConstellationList and kCableQamList share one box, and ShowModeControls shows one of them per
  // mode; the two C.B.R. boxes also share a box.
  const std::vector<PageControl> rows = {
      {kRadioDvbT, K::kRadio, "DVB-T", kNoLabel, {6, 4, 46, 12}, {}},
      {kRadioDvbC, K::kRadio, "DVB-C", kNoLabel, {6, 18, 46, 12}, {}},
      {kRadioIp, K::kRadio, "IP", kNoLabel, {6, 32, 46, 12}, {}},
      Label(1033, 8, "Freq. (MHz) :", 56, 4, 58),
      Field(kFrequencyEdit, K::kIntEdit, 116, 4, 52),
      Label(1037, 9, "TS Id. :", 171, 4, 58),
      Field(kTsIdEdit, K::kIntEdit, 231, 4, 52),
      Label(1040, 12, "Bandwidth :", 286, 4, 58),
      Field(kBandwidthList, K::kList, 346, 4, 52, {"6 Mhz", "7 Mhz", "8 Mhz"}),
      Label(1039, 11, "Const. :", 401, 4, 58),
      Field(kConstellationList, K::kList, 461, 4, 53, {"QPSK", "QAM16", "QAM64"}),
      Field(kCableQamList, K::kList, 461, 4, 53, {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"}),
      Label(1055, 27, "Sym. Rate :", 56, 20, 58),
      Field(kSymbolRateEdit, K::kIntEdit, 116, 20, 52),
      Label(1038, 10, "Mode :", 171, 20, 58),
      Field(kTransmissionModeList, K::kList, 231, 20, 52, {"2K", "8K"}),
      Label(1041, 13, "F.E.C. :", 286, 20, 58),
      Field(kCodeRateList, K::kList, 346, 20, 52, {"1/2", "2/3", "3/4", "5/6", "7/8"}),
      Label(1042, 14, "Guard Int. :", 401, 20, 58),
      Field(kGuardIntervalList, K::kList, 461, 20, 53, {"1/32", "1/16", "1/8", "1/4"}),
      Label(1043, 15, "Level Att. :", 56, 37, 58),
      {kTrackBar, K::kTrackBar, "", kNoLabel, {116, 36, 96, 16}, {}},
      {kLevelText, K::kText, "0dB", kNoLabel, {214, 40, 26, 9}, {}},
      {kPlanText, K::kText, "", kNoLabel, {244, 36, 270, 9}, {}},
      {kPlanWarningText, K::kText, "", kNoLabel, {244, 46, 270, 9}, {}},
      Field(kIpProtocolList, K::kList, 116, 56, 52, {"UDP", "RTP"}),
      Label(1056, 28, "Address :", 171, 56, 58),
      Field(kIpDestAddressEdit, K::kTextEdit, 231, 56, 70),
      Label(1057, 29, "Port :", 304, 56, 40),
      Field(kIpPortEdit, K::kIntEdit, 346, 56, 52),
      Label(1117, kNoLabel, "TTL :", 401, 56, 58),
      Field(kTtlEdit, K::kIntEdit, 461, 56, 53),
      Separator(74),
      Label(1099, kNoLabel, "H264 Profile :", 56, 78, 58),
      Field(kH264ProfileList, K::kList, 116, 78, 52, {"MAIN", " HIGH"}),
      {kAllowVbrBox, K::kCheck, "Allow V.B.R.", 32, {174, 79, 64, 12}, {}},
      {kStrictCbrBox, K::kCheck, "Strict C.B.R.", kNoLabel, {174, 79, 64, 12}, {}},
      Label(1080, 31, "Volume HDMI-PCM :", 240, 78, 104),
      Field(kHdmiPcmVolumeList, K::kList, 346, 78, 52, {"x1", "x2", "x4"}),
      Label(1139, kNoLabel, "I.R. :", 401, 78, 58),
      Field(kIrFrequencyList, K::kList, 461, 78, 53, {"38kHz", "46kHz", "56kHz"}),
      Separator(96),
  };
  page.insert(page.end(), rows.begin(), rows.end());
}

void AddNetworkRow(std::vector<PageControl>& page) {
  // The row sits four units below the separator at 96 and closes with its own separator at 118,
  // just above the first program row at 122.
  constexpr int y = 100;
  // The title is built by hand with kLabelDrop so it lines up with the row's labels, and reads
  // label 16 in each language.
  const std::vector<PageControl> rows = {
      {1045, K::kTitle, "Network", 16, {6, y + kLabelDrop, 48, 9}, {}},
      Label(1067, kNoLabel, "Vers. :", 56, y, 26),
      Field(kVersionEdit, K::kIntEdit, 84, y, 24),
      Label(1062, 17, "Original Id. :", 110, y, 56),
      Field(kOriginalNetworkIdEdit, K::kIntEdit, 168, y, 34),
      Label(1046, 18, "Id. :", 204, y, 20),
      Field(kNetworkIdEdit, K::kIntEdit, 226, y, 34),
      Label(1047, 19, "Name :", 262, y, 34),
      Field(kNetworkNameEdit, K::kTextEdit, 298, y, 114),
      Label(1065, 21, "LCN ID. :", 414, y, 40),
      Field(kLcnTypeList, K::kList, 456, y, 58, {"EACEM", "ITC", "NORDIG"}),
      Separator(118),
  };
  page.insert(page.end(), rows.begin(), rows.end());
}

// One program's block; program B repeats program A's rows with its own ids, one block lower.
struct ProgramRow {
  // Id of the copy in program A's block; 0 for rows only program B names, such as the A title and
  // the Kb/s text, which block A then cannot look up by id.
  int idA;
  int idB;
  // Its own id is always replaced by AddPrograms, which is why the table builds every control with
  // 0.
  PageControl control;  // as placed for program A
};

const std::vector<ProgramRow>& ProgramRows() {
  // The VIDEO, AUDIO and E.I.T. texts sit three units under their row's fields, placed by hand as
  // Label would. ShowModelControls hides both status texts.
  static const std::vector<ProgramRow> rows = {
      {1048, 1157, {0, K::kTitle, "Program", 20, {6, 125, 48, 9}, {}}},
      {0, 1173, {0, K::kTitle, "A", kNoLabel, {6, 138, 48, 9}, {}}},
      {1049, 1144, Label(0, 18, "Id. :", 56, 122, 26)},
      {kServiceIdEditA, kServiceIdEditB, Field(0, K::kIntEdit, 84, 122, 34)},
      {1050, 1146, Label(0, 19, "Name :", 120, 122, 34)},
      {kNameEditA, kNameEditB, Field(0, K::kTextEdit, 156, 122, 118)},
      {1051, 1156, Label(0, 22, "LCN :", 276, 122, 28)},
      {kLcnEditA, kLcnEditB, Field(0, K::kIntEdit, 306, 122, 34)},
      {1064, 1163, Label(0, 23, "HD LCN :", 342, 122, 38)},
      {kHdLcnEdit, 1162, Field(0, K::kIntEdit, 382, 122, 34)},
      {1052, 1153, Label(0, 24, "PMT PID :", 56, 138, 46)},
      {kPmtPidEditA, kPmtPidEditB, Field(0, K::kIntEdit, 104, 138, 34)},
      {1053, 1148, Label(0, 25, "Video PID :", 140, 138, 48)},
      {kVideoPidEditA, kVideoPidEditB, Field(0, K::kIntEdit, 190, 138, 34)},
      {1054, 1151, Label(0, 26, "Audio PID :", 226, 138, 48)},
      {kAudioPidEditA, kAudioPidEditB, Field(0, K::kIntEdit, 276, 138, 34)},
      {1059, 1158, {0, K::kText, "VIDEO", kNoLabel, {56, 157, 30, 9}, {}}},
      {kVideoCodecList, kVideoCodecListB, Field(0, K::kList, 88, 154, 60, kVideoCodecs)},
      {kVideoSourceList, kVideoSourceListB, Field(0, K::kList, 150, 154, 46, kVideoSources)},
      {kVideoKbpsEditA, kVideoKbpsEditB, Field(0, K::kIntEdit, 198, 154, 34)},
      {0, 1174, {0, K::kText, "Kb/s", kNoLabel, {234, 157, 20, 9}, {}}},
      {1063, 1159, {0, K::kText, "AUDIO", kNoLabel, {262, 157, 30, 9}, {}}},
      {kAudioCodecListA, kAudioCodecListB, Field(0, K::kList, 294, 154, 60, kAudioCodecs)},
      {kAudioSourceList, kAudioSourceListB, Field(0, K::kList, 356, 154, 54, kAudioSources)},
      {kAudioBitRateListA, kAudioBitRateListB, Field(0, K::kList, 412, 154, 60, kAudioRates)},
      {1101, 1171, {0, K::kText, "E.I.T.", kNoLabel, {56, 173, 24, 9}, {}}},
      {1103, 1166, Label(0, 33, "Name :", 80, 170, 34)},
      {kEitNameEditA, kEitNameEditB, Field(0, K::kTextEdit, 116, 170, 130)},
      {1143, 1164, {0, K::kText, "E.I.T.", kNoLabel, {252, 173, 24, 9}, {}}},
      {1106, 1168, Label(0, 34, "Text :", 276, 170, 34)},
      {kEitTextEditA, kEitTextEditB, Field(0, K::kTextEdit, 312, 170, 202)},
      {kStatusTextA,
       kStatusTextB,
       {0, K::kStatusText, "1080P LPCM", kNoLabel, {420, 125, 94, 9}, {}}},
  };
  return rows;
}

constexpr int kProgramBlockA = 0;
// Program A's rows span y 122 to 184 with its separator at 188, so 70 down puts B's rows from 192
// and its separator at 258, above the play/record row at 262.
constexpr int kProgramBlockB = 70;

void AddPrograms(std::vector<PageControl>& page) {
  for (const int offset : {kProgramBlockA, kProgramBlockB}) {
    for (const ProgramRow& row : ProgramRows()) {
      PageControl control = row.control;
      // Rows with idA 0 keep id 0 in block A, which leaves them out of FindPageControl.
      control.id = offset == kProgramBlockA ? row.idA : row.idB;
      control.box.y += offset;
      // Only the block title changes its caption from A to B; every other copied caption and label
      // index stays as in block A.
      if (offset == kProgramBlockB && control.id == 1173) {
        control.caption = "B";
      }
      page.push_back(std::move(control));
    }
    // Each block's separator lies 66 units below its first row, at 188 for A and 258 for B.
    page.push_back(Separator(188 + offset));
  }
}

// Play/record and schedule controls, above the short layout's lower edge.
void AddPlayRecordArea(std::vector<PageControl>& page) {
  // The row at 262 holds the file controls, the play buttons and the indicators; the row at 280
  // holds the new entry's date and time pickers and, at the right, the add and delete buttons.
  const std::vector<PageControl> rows = {
      {kUsbPicture, K::kPicture, "", kNoLabel, {6, 262, 14, 14}, {}},
      Field(kFileList, K::kList, 56, 262, 104),
      Field(kPlayFileEdit, K::kTextEdit, 162, 262, 104),
      {kPlayButton, K::kPictureButton, "", kNoLabel, {270, 262, 22, 14}, {}},
      {kRecordButton, K::kPictureButton, "", kNoLabel, {294, 262, 22, 14}, {}},
      {kStopButton, K::kPictureButton, "", kNoLabel, {318, 262, 22, 14}, {}},
      {kPlayIndicator, K::kIndicator, " PLAY", kNoLabel, {346, 265, 26, 9}, {}},
      {kRecordIndicator, K::kIndicator, " REC", kNoLabel, {374, 265, 22, 9}, {}},
      {kHdmiIndicator, K::kIndicator, " HDMI", kNoLabel, {398, 265, 28, 9}, {}},
      {kAutoText, K::kIndicator, "AUTO", kNoLabel, {428, 265, 24, 9}, {}},
      {kClockText, K::kClockEdit, "", kNoLabel, {458, 262, 38, 14}, {}},
      {kClockIcon, K::kPicture, "", kNoLabel, {500, 262, 14, 14}, {}},
      Field(kNewEntryStartDate, K::kDatePicker, 56, 280, 60),
      Field(kNewEntryStart, K::kTimePicker, 118, 280, 40),
      Field(kNewEntryEndDate, K::kDatePicker, 160, 280, 60),
      Field(kNewEntryEnd, K::kTimePicker, 222, 280, 40),
      {kAddPlayEntryButton, K::kPictureButton, "", kNoLabel, {448, 280, 21, 14}, {}},
      {kAddRecordEntryButton, K::kPictureButton, "", kNoLabel, {470, 280, 21, 14}, {}},
      {kDeleteEntryButton, K::kPictureButton, "", kNoLabel, {492, 280, 21, 14}, {}},
      {kScheduleList, K::kReportList, "", kNoLabel, {56, 298, 458, 72}, {}},
  };
  // The weekday loop below counts back from the end, so these rows must already be in and must end
  // with the three entry buttons and the schedule list.
  page.insert(page.end(), rows.begin(), rows.end());
  // Only the table's captions: CaptionOf replaces them with the language's day letters, found by
  // the box's offset from kFirstWeekdayBox.
  static const char* const kTemplateLetters[] = {"L", "M", "M", "J", "V", "S", "D"};
  // A check box needs its mark, a gap and the widest letter ("W", "M"): narrower, the
  // toolkit cuts the letter and complains at every start.
  constexpr int kWeekdayWidth = 26;
  // Day 0 goes to x 264 with id 1128 and day 6 to x 420 with id 1134, ending at 446, just left of
  // the add-play button at 448.
  for (int day = 0; day < 7; ++day) {
    // Inserting at end() - 4 each time lands every box after those already added and before the
    // four entry rows, so the list reads day 0 to day 6, then the three buttons and the schedule
    // list.
    page.insert(page.end() - 4, PageControl{1128 + day,
                                            K::kCheck,
                                            kTemplateLetters[day],
                                            kNoLabel,
                                            {264 + day * kWeekdayWidth, 281, kWeekdayWidth, 12},
                                            {}});
  }
}

// Below the short layout: the box's own settings and the service buttons.
void AddBottomBand(std::vector<PageControl>& page) {
  // The MAC edits use their bare ids in the order kMacEdits lists them, first byte at x 176 and
  // each next one 24 units along.
  const std::vector<PageControl> rows = {
      {kShortLayoutFrame, K::kFrame, "", kNoLabel, {0, 0, kPageWidthDu, kShortLayoutHeightDu}, {}},
      Separator(375),
      Label(1096, kNoLabel, "Harware Type :", 6, 379, 58),
      Field(kHardwareTypeList, K::kSortedList, 66, 379, 48, {"FULL", "LITE"}),
      Label(1092, kNoLabel, "MAC Address  :", 116, 379, 58),
      Field(1034, K::kHexEdit, 176, 379, 22),
      Field(1083, K::kHexEdit, 200, 379, 22),
      Field(1084, K::kHexEdit, 224, 379, 22),
      Field(1086, K::kHexEdit, 248, 379, 22),
      Field(1087, K::kHexEdit, 272, 379, 22),
      Field(1088, K::kHexEdit, 296, 379, 22),
      {kDhcpBox, K::kCheck, "DHCP", kNoLabel, {326, 380, 40, 12}, {}},
      Label(1093, kNoLabel, "IP Address : ", 6, 395, 58),
      Field(kIpAddressEdit, K::kTextEdit, 66, 395, 78),
      Label(1094, kNoLabel, "Mask :", 146, 395, 28),
      Field(kIpMaskEdit, K::kTextEdit, 176, 395, 78),
      Label(1095, kNoLabel, "Gateway :", 256, 395, 40),
      Field(kIpGatewayEdit, K::kTextEdit, 298, 395, 78),
      Label(1081, kNoLabel, "Logo :", 6, 411, 58),
      Field(kLogoList, K::kComboEdit, 66, 411, 108),
      Label(1058, kNoLabel, "Reference :", 176, 411, 48),
      Field(kReferenceEdit, K::kTextEdit, 226, 411, 78),
      Label(1069, kNoLabel, "Def. Country :", 306, 411, 60),
      Field(kCountryList, K::kList, 368, 411, 66,
            {"FRANCAIS", "ENGLISH", "ITALIAN", "DEUTSCH", "ESPANOL", "POLSKI"}),
      {kPlayRecUsbBox, K::kCheck, "Play/Rec USB", kNoLabel, {440, 412, 74, 12}, {}},
      {kFactoryDefaultButton, K::kButton, "SET FACTORY &DEFAULT", kNoLabel, {6, 430, 100, 16}, {}},
      {kFirmwareReloadButton, K::kButton, "&Firm. Reload", kNoLabel, {110, 430, 64, 16}, {}},
      {kEdidButton, K::kButton, "&EDID Program", kNoLabel, {178, 430, 68, 16}, {}},
      {kClockSetButton, K::kButton, "&Clock Set", kNoLabel, {250, 430, 58, 16}, {}},
      {kLoadButton, K::kButton, "&LOAD", kNoLabel, {394, 430, 58, 16}, {}},
      {kSaveButton, K::kButton, "&SAVE", kNoLabel, {456, 430, 58, 16}, {}},
  };
  page.insert(page.end(), rows.begin(), rows.end());
}

// The bands go in from top to bottom, so the list's order follows the page's rows.
std::vector<PageControl> BuildLayout() {
  std::vector<PageControl> page;
  AddOutputBand(page);
  AddNetworkRow(page);
  AddPrograms(page);
  AddPlayRecordArea(page);
  AddBottomBand(page);
  return page;
}

}  // namespace

// Built on the first call and never changed after, so the pointers FindPageControl hands out stay
// valid for the program's life.
const std::vector<PageControl>& PageLayout() {
  static const std::vector<PageControl> page = BuildLayout();
  return page;
}

const PageControl* FindPageControl(int id) {
  const auto& page = PageLayout();
  const auto found =
      std::find_if(page.begin(), page.end(), [id](const PageControl& c) { return c.id == id; });
  // Id 0 is refused outright, as separators and block A's rows without an A id all carry it.
  return id != 0 && found != page.end() ? &*found : nullptr;
}

// A label index wins; otherwise a weekday box takes the language's day letter by its offset, e.g.
// 1130 gives day 2; anything else keeps its table caption in every language.
std::string CaptionOf(const PageControl& control, int languageIndex) {
  if (control.labelId >= 0) {
    return GetLabel(languageIndex, control.labelId);
  }
  if (control.id >= kFirstWeekdayBox && control.id <= kLastWeekdayBox) {
    return GetDayLetter(languageIndex, control.id - kFirstWeekdayBox);
  }
  return control.caption;
}

namespace {

// Each array is one set PageEnabling switches whole; a label is listed by bare id beside its field
// so both follow one rule. A control in several sets, such as the hardware type list, ends as the
// last rule left it.
constexpr int kManufacturerButtonsIds[] = {kLoadButton, kSaveButton, kFirmwareReloadButton,
                                           kEdidButton, kClockSetButton};
constexpr int kBoxSettingsIds[] = {1058,
                                   kReferenceEdit,
                                   1069,
                                   kCountryList,
                                   1096,
                                   kHardwareTypeList,
                                   1092,
                                   1093,
                                   1094,
                                   1095,
                                   kIpAddressEdit,
                                   kIpMaskEdit,
                                   kIpGatewayEdit,
                                   kDhcpBox,
                                   1081,
                                   kLogoList,
                                   kFactoryDefaultButton};
// Only the reference, country, hardware type and logo with their labels; the address edits, DHCP
// box and factory-default button are left to the other rules.
constexpr int kBoxSettingsEditableIds[] = {1058, kReferenceEdit,    1069, kCountryList,
                                           1096, kHardwareTypeList, 1081, kLogoList};
// Label 1039 stands before both the constellation and the cable QAM list, so it follows the RF
// rule for modes 1 and 2 while each list follows its own mode's set.
constexpr int kRfIds[] = {1033, kFrequencyEdit, 1040,       kBandwidthList,
                          1039, 1043,           kLevelText, kTrackBar};
constexpr int kDvbTIds[] = {kConstellationList, 1038, kTransmissionModeList, 1041,
                            kCodeRateList,      1042, kGuardIntervalList};
constexpr int kDvbCIds[] = {kCableQamList, 1055, kSymbolRateEdit};
constexpr int kIpIds[] = {kIpProtocolList, 1056, kIpDestAddressEdit, 1057, kIpPortEdit, 1117,
                          kTtlEdit};
// The source lists are in kMultiModeOnlyIds too, so whichever of ShowModeControls and
// ShowModelControls runs last decides them.
constexpr int kFullHardwareIds[] = {kRadioIp, kVideoSourceList, kVideoSourceListB, kAudioSourceList,
                                    kAudioSourceListB};
constexpr int kMultiModeOnlyIds[] = {kRadioDvbC,
                                     kVideoCodecList,
                                     kVideoSourceList,
                                     kH264ProfileList,
                                     kAllowVbrBox,
                                     kStrictCbrBox,
                                     kAudioSourceList,
                                     kHdmiPcmVolumeList,
                                     1064,
                                     kHdLcnEdit,
                                     kEitNameEditA,
                                     kEitTextEditA,
                                     1103,
                                     1106,
                                     1143,
                                     1101,
                                     kVideoCodecListB,
                                     kVideoSourceListB,
                                     kAudioSourceListB,
                                     1163,
                                     1162,
                                     kEitNameEditB,
                                     kEitTextEditB,
                                     1166,
                                     1168,
                                     1164,
                                     1171};
// Program B's labels, titles and exchanged fields; its codec and source lists, HD LCN and E.I.T.
// fields are left to the multi-mode and FULL sets.
constexpr int kProgramBIds[] = {1157,
                                1144,
                                1146,
                                1156,
                                1153,
                                1148,
                                1151,
                                1158,
                                1159,
                                1173,
                                1174,
                                kServiceIdEditB,
                                kNameEditB,
                                kLcnEditB,
                                kPmtPidEditB,
                                kVideoPidEditB,
                                kAudioPidEditB,
                                kVideoKbpsEditB,
                                kAudioCodecListB,
                                kAudioBitRateListB};
// The hardware type pair is also in kBoxHardwareTypeIds; ShowModelControls sets it with rule 3 and
// then rule 4, so the manufacturer-only answer is the one that stays.
constexpr int kBoxNetworkIds[] = {1096, kHardwareTypeList, 1092,        1093,           1094,
                                  1095, kIpAddressEdit,    kIpMaskEdit, kIpGatewayEdit, kDhcpBox};
constexpr int kBoxHardwareTypeIds[] = {1096, kHardwareTypeList};
// Everything the status poll drives but the USB picture, which ShowModelControls shows and hides
// instead of enabling.
constexpr int kFilePlayerIds[] = {kFileList,     kPlayFileEdit,    kPlayButton,
                                  kRecordButton, kStopButton,      kPlayIndicator,
                                  kAutoText,     kRecordIndicator, kHdmiIndicator};
constexpr int kClockIds[] = {kClockText, kClockIcon};
// The seven weekday boxes are listed by id; the delete button is left out, since ShowModelControls
// disables it on its own after this set.
constexpr int kScheduleEditorIds[] = {kNewEntryStartDate,
                                      kNewEntryStart,
                                      kNewEntryEndDate,
                                      kNewEntryEnd,
                                      kAddPlayEntryButton,
                                      kAddRecordEntryButton,
                                      kScheduleList,
                                      kFirstWeekdayBox,
                                      1129,
                                      1130,
                                      1131,
                                      1132,
                                      1133,
                                      kLastWeekdayBox};
constexpr int kInfraRedIds[] = {1139, kIrFrequencyList};
// These three also sit in kBoxNetworkIds and kBoxSettingsIds, so the DHCP rule holds only when
// ShowDhcpControls runs after the rules that set those.
constexpr int kBoxAddressesIds[] = {kIpAddressEdit, kIpMaskEdit, kIpGatewayEdit};

}  // namespace

std::span<const int> ControlGroupIds(ControlGroup group) {
  switch (group) {
    case ControlGroup::kManufacturerButtons:
      return kManufacturerButtonsIds;
    case ControlGroup::kBoxSettings:
      return kBoxSettingsIds;
    case ControlGroup::kBoxSettingsEditable:
      return kBoxSettingsEditableIds;
    case ControlGroup::kRf:
      return kRfIds;
    case ControlGroup::kDvbT:
      return kDvbTIds;
    case ControlGroup::kDvbC:
      return kDvbCIds;
    case ControlGroup::kIp:
      return kIpIds;
    case ControlGroup::kFullHardware:
      return kFullHardwareIds;
    case ControlGroup::kMultiModeOnly:
      return kMultiModeOnlyIds;
    case ControlGroup::kProgramB:
      return kProgramBIds;
    case ControlGroup::kBoxNetwork:
      return kBoxNetworkIds;
    case ControlGroup::kBoxHardwareType:
      return kBoxHardwareTypeIds;
    case ControlGroup::kFilePlayer:
      return kFilePlayerIds;
    case ControlGroup::kClock:
      return kClockIds;
    case ControlGroup::kScheduleEditor:
      return kScheduleEditorIds;
    case ControlGroup::kInfraRed:
      return kInfraRedIds;
    case ControlGroup::kBoxAddresses:
      return kBoxAddressesIds;
  }
  // Reached only for a value outside the enumeration, which gets an empty set and so switches
  // nothing.
  return {};
}
