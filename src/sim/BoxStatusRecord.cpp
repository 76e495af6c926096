/*
 * Turns a SimStatus into the bytes of the status reply. The reply has fixed blocks for each
 * program, then the auto-mode byte for models that have one, then the file list, then the clock if
 * there is one. The file list is either a count followed by the encoded names, or 255 when there
 * is no list. Two-byte values go out low byte first through put16.
 */
#include "sim/BoxStatusRecord.h"

#include "link/ModelTable.h"
#include "record/DeviceText.h"

std::vector<uint8_t> BuildStatusRecord(uint8_t modelCode, const SimStatus& status,
                                       const std::tm& clock) {
  std::vector<uint8_t> record;
  // Low byte first, so 1080 (0x0438) is written as 0x38, 0x04.
  auto put16 = [&](int value) {
    record.push_back(static_cast<uint8_t>(value & 0xFF));
    record.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  };
  for (int program = 0; program < ProgramCountOf(modelCode); ++program) {
    put16(1);              // input present
    put16(1080);           // lines
    record.push_back(1);   // progressive
    record.push_back(50);  // picture rate
    record.push_back(0);   // PCM
    record.push_back(status.usbState);
  }
  if (HasAutoModeByte(modelCode)) {
    record.push_back(status.autoMode);
  }
  // 255 means there is no list at all, which keeps it apart from a count of 0 for an empty list.
  if (!status.hasFileList) {
    record.push_back(255);
  } else {
    record.push_back(static_cast<uint8_t>(status.fileNames.size()));
    for (const auto& name : status.fileNames) {
      EncodeDeviceText(name, record);
    }
  }
  if (status.withClock) {
    // std::tm counts years from 1900 and months from 0, so the record gets the full year in two
    // bytes and months numbered 1 to 12.
    put16(clock.tm_year + 1900);
    record.push_back(static_cast<uint8_t>(clock.tm_mon + 1));
    record.push_back(static_cast<uint8_t>(clock.tm_mday));
    record.push_back(static_cast<uint8_t>(clock.tm_hour));
    record.push_back(static_cast<uint8_t>(clock.tm_min));
    record.push_back(static_cast<uint8_t>(clock.tm_sec));
  }
  return record;
}
