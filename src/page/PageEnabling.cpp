#include "page/PageEnabling.h"

#include <initializer_list>

#include "link/ModelTable.h"
#include "page/PageControlIds.h"
#include "page/PageControls.h"
#include "page/PageLayout.h"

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
  ShowAll(controls, ControlGroupIds(ControlGroup::kManufacturerButtons), modes.manufacturer);
  ShowAll(controls, ControlGroupIds(ControlGroup::kBoxSettings), either);
  ShowAll(controls, kMacEdits, either);
  EnableAll(controls, ControlGroupIds(ControlGroup::kBoxSettingsEditable), modes.manufacturer);
}

void ShowModeControls(PageControls& controls, int32_t mode, int32_t hardwareType) {
  EnableAll(controls, ControlGroupIds(ControlGroup::kRf), mode != 0);
  EnableAll(controls, ControlGroupIds(ControlGroup::kDvbT), mode == 1);
  EnableAll(controls, ControlGroupIds(ControlGroup::kDvbC), mode == 2);
  controls.Show(kConstellationList, mode != 2);
  controls.Show(kCableQamList, mode == 2);
  EnableAll(controls, ControlGroupIds(ControlGroup::kIp), mode == 0);
  EnableAll(controls, ControlGroupIds(ControlGroup::kFullHardware), hardwareType == 0);
}

bool ShowModelControls(PageControls& controls, const ModelContext& context, Notices& notices) {
  const uint8_t model = context.modelCode;
  const bool multiMode = UsesMultiModeLayout(model);
  const bool eitherMode = context.modes.manufacturer || context.modes.advanced;
  // 1: what only the multi-mode model carries.
  EnableAll(controls, ControlGroupIds(ControlGroup::kMultiModeOnly), multiMode);
  // 2: program B.
  EnableAll(controls, ControlGroupIds(ControlGroup::kProgramB), context.programCount == 2);
  // 3 and 4: the box's own network settings, its hardware type only for the manufacturer.
  EnableAll(controls, ControlGroupIds(ControlGroup::kBoxNetwork), multiMode && eitherMode);
  EnableAll(controls, kMacEdits, multiMode && eitherMode);
  EnableAll(controls, ControlGroupIds(ControlGroup::kBoxHardwareType),
            multiMode && context.modes.manufacturer);
  // 5: the USB play/record switch.
  controls.Enable(kPlayRecUsbBox, !multiMode && context.modes.manufacturer);
  // 6: the status poll follows the switch.
  const bool polling = context.playRecUsb;
  controls.Show(kUsbPicture, polling);
  EnableAll(controls, ControlGroupIds(ControlGroup::kFilePlayer), polling);
  // 7: the status texts wait for a poll.
  ShowAll(controls, Ids{kStatusTextA, kStatusTextB}, false);
  // 8: the box clock.
  ShowAll(controls, ControlGroupIds(ControlGroup::kClock), HasClockAndScheduleEditor(model));
  // 9: the schedule editor.
  EnableAll(controls, ControlGroupIds(ControlGroup::kScheduleEditor),
            polling && HasClockAndScheduleEditor(model));
  controls.Enable(kDeleteEntryButton, false);
  // 10: EDID programming.
  NoticeIfUnknownModel(model, notices);
  controls.Enable(kEdidButton, HasEdidButton(model));
  // 11: the infra-red carrier.
  EnableAll(controls, ControlGroupIds(ControlGroup::kInfraRed), HasInfraRedCarrier(model));
  return polling;
}

void ShowDhcpControls(PageControls& controls) {
  EnableAll(controls, ControlGroupIds(ControlGroup::kBoxAddresses), !controls.Checked(kDhcpBox));
}
