#include "config/page/PageEnabling.h"

#include <initializer_list>

#include "config/page/PageControlIds.h"
#include "config/page/PageControls.h"
#include "link/ModelTable.h"

namespace {

using Ids = std::initializer_list<int>;

// A braced list of ids gives no type to deduce, so it is taken as Ids; the shared id arrays
// pass as themselves.
template <typename IdRange = Ids>
void EnableAll(PageControls& controls, const IdRange& ids, bool enabled) {
  for (const int id : ids) {
    controls.Enable(id, enabled);
  }
}

template <typename IdRange = Ids>
void ShowAll(PageControls& controls, const IdRange& ids, bool shown) {
  for (const int id : ids) {
    controls.Show(id, shown);
  }
}

}  // namespace

void ShowOperatingModeControls(PageControls& controls, OperatingModes modes) {
  const bool either = modes.manufacturer || modes.advanced;
  ShowAll(controls, {1073, 1074, 1070, 1135, 1136}, modes.manufacturer);
  ShowAll(controls,
          {1058, 1060, 1069, 1068, 1096, 1097, 1092, 1093, 1094, 1095, 1085, 1089, 1090, 1091, 1081,
           1082, 1071},
          either);
  ShowAll(controls, kMacEdits, either);
  EnableAll(controls, {1058, 1060, 1069, 1068, 1096, 1097, 1081, 1082}, modes.manufacturer);
}

void ShowModeControls(PageControls& controls, int32_t mode, int32_t hardwareType) {
  EnableAll(controls, {1033, 1007, 1040, 1012, 1039, 1043, 1044, 1015}, mode != 0);
  EnableAll(controls, {1011, 1038, 1010, 1041, 1013, 1042, 1014}, mode == 1);
  EnableAll(controls, {1016, 1055, 1009}, mode == 2);
  controls.Show(kConstellationList, mode != 2);
  controls.Show(kCableQamList, mode == 2);
  EnableAll(controls, {1017, 1056, 1023, 1057, 1027, 1117, 1119}, mode == 0);
  EnableAll(controls, {kRadioIp, 1028, 1160, 1029, 1161}, hardwareType == 0);
}

bool ShowModelControls(PageControls& controls, const ModelContext& context, Notices& notices) {
  const uint8_t model = context.modelCode;
  const bool multiMode = UsesMultiModeLayout(model);
  const bool eitherMode = context.modes.manufacturer || context.modes.advanced;
  // 1: what only the multi-mode model carries.
  EnableAll(controls,
            {1075, 1107, 1028, 1100, 1098, 1079, 1029, 1032, 1064, 1030, 1102, 1105, 1103, 1106,
             1143, 1101, 1170, 1160, 1161, 1163, 1162, 1165, 1167, 1166, 1168, 1164, 1171},
            multiMode);
  // 2: program B.
  EnableAll(controls, {1157, 1144, 1146, 1156, 1153, 1148, 1151, 1158, 1159, 1173,
                       1174, 1141, 1145, 1155, 1152, 1147, 1149, 1150, 1169, 1154},
            context.programCount == 2);
  // 3 and 4: the box's own network settings, its hardware type only for the manufacturer.
  EnableAll(controls, {1096, 1097, 1092, 1093, 1094, 1095, 1085, 1089, 1090, 1091},
            multiMode && eitherMode);
  EnableAll(controls, kMacEdits, multiMode && eitherMode);
  EnableAll(controls, {1096, 1097}, multiMode && context.modes.manufacturer);
  // 5: the USB play/record switch.
  controls.Enable(1118, !multiMode && context.modes.manufacturer);
  // 6: the status poll follows the switch.
  const bool polling = context.playRecUsb;
  controls.Show(kUsbPicture, polling);
  EnableAll(controls, {1111, 1078, 1108, 1109, 1110, 1113, 1122, 1114, 1115}, polling);
  // 7: the status texts wait for a poll.
  ShowAll(controls, {1116, 1172}, false);
  // 8: the box clock.
  ShowAll(controls, {1137, 1142}, HasClockAndScheduleEditor(model));
  // 9: the schedule editor.
  EnableAll(controls,
            {1124, 1126, 1125, 1127, 1120, 1123, 1138, 1128, 1129, 1130, 1131, 1132, 1133, 1134},
            polling && HasClockAndScheduleEditor(model));
  controls.Enable(kDeleteEntryButton, false);
  // 10: EDID programming.
  NoticeIfUnknownModel(model, notices);
  controls.Enable(kEdidButton, HasEdidButton(model));
  // 11: the infra-red carrier.
  EnableAll(controls, {1139, 1140}, HasInfraRedCarrier(model));
  return polling;
}

void ShowDhcpControls(PageControls& controls) {
  EnableAll(controls, {1085, 1089, 1090}, !controls.Checked(kDhcpBox));
}
