#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Notices;

// Everything the configurator knows about a box model, one row per model code. Adding a
// model is adding its row here; every layer asks this table instead of comparing codes.

enum class RecordLayout { kMultiMode, kTerrestrial };

// How the main firmware reaches the box.
enum class FirmwareTransfer {
  kBlockCommand,   // bulk blocks of the block firmware command, bare image, no areas
  kAreaBareImage,  // the firmware area, bare image
  kAreaContainer,  // the firmware area, image in its container with header and checksum
};

// What the hardware image step does before the firmware check.
enum class HardwareImageStep {
  kNone,         // nothing is looked for
  kWholeImage,   // the whole file, no version byte, version shown whole
  kAfterHeader,  // the file after its 16-byte header, then the version byte; shown in tenths
};

enum class LogoTransfer { kShellAndFiles, kArea };

// What a memory area holds.
enum class AreaPurpose { Logo, HardwareVersion, Firmware };

struct ModelAreas {
  uint16_t logo;
  uint16_t hardwareVersion;
  uint16_t firmware;
};

struct ModelRow {
  uint8_t code;
  const char* name;            // also the family name of its firmware files
  const char* hardwareFamily;  // the family name of its hardware image files
  RecordLayout layout;
  int programCount;
  bool schedulePart;  // a terrestrial record carries the schedule and the infra-red carrier
  bool clockEditor;   // the page shows the box's clock and edits the play/record schedule
  bool autoModeByte;  // the status record carries the automatic-mode byte
  std::optional<ModelAreas> areas;
  uint16_t hardwareImageArea;
  HardwareImageStep hardwareImage;
  FirmwareTransfer firmwareTransfer;
  LogoTransfer logoTransfer;
  bool releaseInTenths;  // firmware releases read as x.y, and the title shows no hardware part
  bool edidButton;
  bool infraRedCarrier;  // the page offers the infra-red carrier list
  int levelAttenuationMaxDb;
};

// The row of a known code, or nullptr.
const ModelRow* FindModelRow(uint8_t modelCode);
// The row of a known code, or the row every other code is treated by: a one-program schedule
// model without areas of its own, named "".
const ModelRow& ModelRowOf(uint8_t modelCode);
// The known codes in ascending order.
std::vector<uint8_t> KnownModelCodes();

// The fifteen codes identification accepts: 121, 128 and 131 to 143.
bool IsKnownModelCode(uint8_t modelCode);
// Shows "UNDEFINED VALUE" / "ERROR" for a code outside the known ones.
void NoticeIfUnknownModel(uint8_t modelCode, Notices& notices);

bool UsesMultiModeLayout(uint8_t modelCode);
int ProgramCountOf(uint8_t modelCode);
bool HasSchedulePart(uint8_t modelCode);
bool HasClockAndScheduleEditor(uint8_t modelCode);
bool HasAutoModeByte(uint8_t modelCode);
// The highest level attenuation the page's track bar offers on this model, in dB.
int LevelAttenuationMaxDb(uint8_t modelCode);
bool HasEdidButton(uint8_t modelCode);
bool HasInfraRedCarrier(uint8_t modelCode);
bool ShowsReleaseInTenths(uint8_t modelCode);
FirmwareTransfer FirmwareTransferOf(uint8_t modelCode);
HardwareImageStep HardwareImageStepOf(uint8_t modelCode);
LogoTransfer LogoTransferOf(uint8_t modelCode);

// E.g. "PX-47" for code 134. For any other code, shows "UNDEFINED VALUE" (caption "ERROR")
// and gives the empty text.
std::string ModelName(uint8_t modelCode, Notices& notices);
// "FWKIT-A", "FWKIT-B" or "FWKIT-C" for the three models with a hardware part of their own,
// "FWNONE" for every other code.
std::string HardwareFamilyName(uint8_t modelCode);

// The area number for a purpose on a model. A model without areas of its own shows
// "UNDEFINED VALUE" and gives area 928.
uint16_t AreaNumber(AreaPurpose purpose, uint8_t modelCode, Notices& notices);
uint16_t HardwareImageArea(uint8_t modelCode);

// The model that carries two programs, and one model of each record layout: multi-mode, no
// schedule part, one program with the schedule part, two programs.
constexpr uint8_t kTwoProgramModel = 142;
constexpr uint8_t kOneModelPerLayout[] = {121, 128, 131, kTwoProgramModel};
