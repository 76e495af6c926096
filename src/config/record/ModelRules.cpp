/*
 * Answers every model-code question for the records and the page. The known codes are 121, 128 and
 * 131 through 143. Any other code makes HasSchedulePart true, so the record is read like a
 * schedule model, and NoticeIfUnknownModel shows a box about it.
 */
#include "config/record/ModelRules.h"

#include "link/Notices.h"

namespace {

constexpr uint8_t kFirstScheduleModel = 131;
constexpr uint8_t kLastScheduleModel = 143;

bool IsScheduleModelCode(uint8_t modelCode) {
  return modelCode >= kFirstScheduleModel && modelCode <= kLastScheduleModel;
}

}  // namespace

bool IsKnownModelCode(uint8_t modelCode) {
  return modelCode == kMultiModeModel || modelCode == kModelWithoutSchedule ||
         IsScheduleModelCode(modelCode);
}

bool UsesMultiModeLayout(uint8_t modelCode) {
  return modelCode == kMultiModeModel;
}

int ProgramCountOf(uint8_t modelCode) {
  // Only code 142 has two programs.
  return modelCode == kTwoProgramModel ? 2 : 1;
}

bool HasSchedulePart(uint8_t modelCode) {
  return modelCode != kMultiModeModel && modelCode != kModelWithoutSchedule;
}

int LevelAttenuationMaxDb(uint8_t modelCode) {
  // The multi-mode model offers up to 29 dB; every other model offers up to 15 dB.
  return UsesMultiModeLayout(modelCode) ? 29 : 15;
}

bool HasClockAndScheduleEditor(uint8_t modelCode) {
  switch (modelCode) {
    case 131:
    case 134:
    case 135:
    case 138:
    case 140:
    case 142:
      return true;
    default:
      return false;
  }
}

bool HasAutoModeByte(uint8_t modelCode) {
  return HasSchedulePart(modelCode);
}

void NoticeIfUnknownModel(uint8_t modelCode, Notices& notices) {
  if (!IsKnownModelCode(modelCode)) {
    notices.MessageBox("UNDEFINED VALUE", "ERROR");
  }
}
