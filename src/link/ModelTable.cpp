/*
 * Holds the fixed table of box models and answers every per-model question by looking up a row.
 * FindModelRow searches the fifteen rows by code, and ModelRowOf falls back to one shared default
 * row for any code not in the table. The feature queries therefore always return a value, never an
 * error. Only ModelName and AreaNumber show a notice: ModelName for a code outside the table,
 * AreaNumber for any model without areas of its own, including 121.
 */
#include "link/ModelTable.h"

#include <algorithm>
#include <array>

#include "link/Notices.h"

namespace {

// Short aliases keep each row of the table below on one line under its column heading.
constexpr auto kMulti = RecordLayout::kMultiMode;
constexpr auto kTerr = RecordLayout::kTerrestrial;
constexpr auto kBlock = FirmwareTransfer::kBlockCommand;
constexpr auto kBare = FirmwareTransfer::kAreaBareImage;
constexpr auto kBoxed = FirmwareTransfer::kAreaContainer;
constexpr auto kNoHw = HardwareImageStep::kNone;
constexpr auto kWhole = HardwareImageStep::kWholeImage;
constexpr auto kAfter = HardwareImageStep::kAfterHeader;
constexpr auto kShell = LogoTransfer::kShellAndFiles;
constexpr auto kArea = LogoTransfer::kArea;
// An empty optional marks a model without memory areas; AreaNumber then shows a notice and falls
// back to area 928.
constexpr std::optional<ModelAreas> kNoAreas;
// Area numbers in ModelAreas order: logo, hardware version, firmware; 131 has its own set, and 132
// to 143 share kAreasLater.
constexpr ModelAreas kAreas128 = {989, 990, 991};
constexpr ModelAreas kAreas131 = {926, 927, 928};
constexpr ModelAreas kAreasLater = {750, 751, 752};

// clang-format off
constexpr std::array<ModelRow, 15> kModels = {{
// code name     hardware   layout prog sched  clock  auto   areas        hw area image  firmware logo   tenths edid   i.r.   dB
  {121, "PX-91", "FWNONE",  kMulti, 1, false, false, false, kNoAreas,    0,   kNoHw,  kBlock, kShell, true,  false, false, 29},
  {128, "PX-32", "FWKIT-A", kTerr,  1, false, false, false, kAreas128,   0,   kAfter, kBare,  kArea,  false, false, false, 15},
  {131, "PX-33", "FWKIT-B", kTerr,  1, true,  true,  true,  kAreas131,   0,   kAfter, kBoxed, kArea,  false, false, true,  15},
  {132, "PX-14", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  true,  true,  false, 15},
  {133, "PX-35", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {134, "PX-47", "FWNONE",  kTerr,  1, true,  true,  true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
  {135, "PX-58", "FWNONE",  kTerr,  1, true,  true,  true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {136, "PX-69", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {137, "PX-73", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {138, "PX-84", "FWNONE",  kTerr,  1, true,  true,  true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
  {139, "PX-86", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {140, "PX-12", "FWNONE",  kTerr,  1, true,  true,  true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {141, "PX-95", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {142, "PX-21", "FWKIT-C", kTerr,  2, true,  true,  true,  kAreasLater, 620, kWhole, kBoxed, kArea,  false, true,  false, 15},
  {143, "PX-97", "FWNONE",  kTerr,  1, true,  false, true,  kAreasLater, 0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
}};

// Identification never lets another code through; where one reaches the rules anyway it is
// handled like a schedule model, after a notice where the rule shows one.
constexpr ModelRow kOtherCode =
  {0,   "",      "FWNONE",  kTerr,  1, true,  false, true,  kNoAreas,    0,   kAfter, kBoxed, kArea,  false, true,  false, 15};
// clang-format on

constexpr uint16_t kAreaWithoutModel = 928;

}  // namespace

// Linear search over the static array; the returned pointer stays valid for the program's life,
// and codes appear once each, so the first match is the only one.
const ModelRow* FindModelRow(uint8_t modelCode) {
  const auto found = std::find_if(kModels.begin(), kModels.end(),
                                  [&](const ModelRow& row) { return row.code == modelCode; });
  return found != kModels.end() ? &*found : nullptr;
}

// Any code outside the table gets kOtherCode, including code 0 even though kOtherCode carries it.
// For example code 150 answers with programCount 1, schedule part on, clock editor off and 15 dB
// attenuation.
const ModelRow& ModelRowOf(uint8_t modelCode) {
  const ModelRow* row = FindModelRow(modelCode);
  return row != nullptr ? *row : kOtherCode;
}

// Copied in table order; the ascending order the header gives holds only while the rows stay
// sorted by code.
std::vector<uint8_t> KnownModelCodes() {
  std::vector<uint8_t> codes;
  for (const ModelRow& row : kModels) {
    codes.push_back(row.code);
  }
  return codes;
}

// Only table rows count, so the default row's code 0 is unknown.
bool IsKnownModelCode(uint8_t modelCode) {
  return FindModelRow(modelCode) != nullptr;
}

void NoticeIfUnknownModel(uint8_t modelCode, Notices& notices) {
  if (!IsKnownModelCode(modelCode)) {
    notices.MessageBox("UNDEFINED VALUE", "ERROR");
  }
}

// Every feature query from here on goes through ModelRowOf, so an unknown code silently answers
// with the default row's values.
bool UsesMultiModeLayout(uint8_t modelCode) {
  return ModelRowOf(modelCode).layout == RecordLayout::kMultiMode;
}

int ProgramCountOf(uint8_t modelCode) {
  return ModelRowOf(modelCode).programCount;
}

bool HasSchedulePart(uint8_t modelCode) {
  return ModelRowOf(modelCode).schedulePart;
}

bool HasClockAndScheduleEditor(uint8_t modelCode) {
  return ModelRowOf(modelCode).clockEditor;
}

bool HasAutoModeByte(uint8_t modelCode) {
  return ModelRowOf(modelCode).autoModeByte;
}

int LevelAttenuationMaxDb(uint8_t modelCode) {
  return ModelRowOf(modelCode).levelAttenuationMaxDb;
}

bool HasEdidButton(uint8_t modelCode) {
  return ModelRowOf(modelCode).edidButton;
}

bool HasInfraRedCarrier(uint8_t modelCode) {
  return ModelRowOf(modelCode).infraRedCarrier;
}

bool ShowsReleaseInTenths(uint8_t modelCode) {
  return ModelRowOf(modelCode).releaseInTenths;
}

FirmwareTransfer FirmwareTransferOf(uint8_t modelCode) {
  return ModelRowOf(modelCode).firmwareTransfer;
}

HardwareImageStep HardwareImageStepOf(uint8_t modelCode) {
  return ModelRowOf(modelCode).hardwareImage;
}

LogoTransfer LogoTransferOf(uint8_t modelCode) {
  return ModelRowOf(modelCode).logoTransfer;
}

// The notice comes first; an unknown code then gets the default row's empty name.
std::string ModelName(uint8_t modelCode, Notices& notices) {
  NoticeIfUnknownModel(modelCode, notices);
  return ModelRowOf(modelCode).name;
}

std::string HardwareFamilyName(uint8_t modelCode) {
  return ModelRowOf(modelCode).hardwareFamily;
}

// Example: code 121 has no areas, so any purpose shows the notice and gives 928; code 134 asking
// for Firmware gives 752 from kAreasLater.
uint16_t AreaNumber(AreaPurpose purpose, uint8_t modelCode, Notices& notices) {
  const std::optional<ModelAreas>& areas = ModelRowOf(modelCode).areas;
  if (!areas) {
    notices.MessageBox("UNDEFINED VALUE", "ERROR");
    return kAreaWithoutModel;
  }
  switch (purpose) {
    case AreaPurpose::Logo:
      return areas->logo;
    case AreaPurpose::HardwareVersion:
      return areas->hardwareVersion;
    case AreaPurpose::Firmware:
      return areas->firmware;
  }
  // Reached only for a purpose value outside the three enumerators; gives the same fallback area,
  // without a notice.
  return kAreaWithoutModel;
}

// Only code 142 has a nonzero area, 620; every other code, known or not, gives 0.
uint16_t HardwareImageArea(uint8_t modelCode) {
  return ModelRowOf(modelCode).hardwareImageArea;
}
