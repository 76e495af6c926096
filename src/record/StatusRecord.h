#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "record/DeviceConfig.h"

class Notices;

// The reply to command 0x40: per program its input and play/record state, the automatic
// mode on schedule models, the names on the box's USB storage and, optionally, its clock.

constexpr size_t kMaxStatusFileNames = 54;
// The file count that means the box has no file list at all.
constexpr uint8_t kNoFileList = 255;

struct ProgramStatus {
  uint16_t InputPresent = 0;
  uint16_t InputLines = 0;
  uint8_t InputProgressive = 0;
  uint8_t InputRate = 0;
  uint8_t InputAc3 = 0;
  uint8_t UsbState = 0;  // 1 recording, 2 playing

  bool operator==(const ProgramStatus&) const = default;
};

struct DeviceStatus {
  std::array<ProgramStatus, kMaxPrograms> Programs;
  uint8_t AutoMode = 0;  // 0..4: "---", "MP", "MR", "AP", "AR"
  bool FileListPresent = false;
  uint8_t FileCount = 0;
  std::vector<std::string> FileNames;
  uint16_t ClockYear = 0;
  uint8_t ClockMonth = 0;
  uint8_t ClockDay = 0;
  uint8_t ClockHour = 0;
  uint8_t ClockMinute = 0;
  uint8_t ClockSecond = 0;

  bool operator==(const DeviceStatus&) const = default;
};

// Fills `out` from a status reply of `length` bytes for the model's program count. A reply
// that ends inside a field, before the clock or inside it, is refused (false) and `out` is
// left untouched, as after a failed poll. Without a clock the clock fields keep their
// values, and program B's fields are kept on a one-program model. Names beyond
// kMaxStatusFileNames are read past and dropped, so FileCount never exceeds it. An unknown
// model code brings the "UNDEFINED VALUE" notice and is read like a schedule model.
bool ParseStatusRecord(const uint8_t* bytes, size_t length, uint8_t modelCode, Notices& notices,
                       DeviceStatus& out);

// The "AUTO" text of an automatic-mode value; a value above 4 has none (empty text).
std::string AutoModeText(uint8_t autoMode);

// The names joined with "_", which tells whether the list changed since it was last shown.
std::string JoinFileNames(const DeviceStatus& status);
