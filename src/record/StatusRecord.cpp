/*
 * Parses the status reply into a copy of the caller's DeviceStatus. It reads each program's
 * status, then the auto-mode byte on models that have it, then the file list, then the clock when
 * bytes remain. The copy replaces out only if no read failed. Two helpers turn the result into
 * display text.
 */
#include "record/StatusRecord.h"

#include <iterator>

#include "link/ModelTable.h"
#include "record/RecordReader.h"

namespace {

void ReadProgramStatus(RecordReader& reader, ProgramStatus& program) {
  reader.U16(program.InputPresent);
  reader.U16(program.InputLines);
  reader.U8(program.InputProgressive);
  reader.U8(program.InputRate);
  reader.U8(program.InputAc3);
  reader.U8(program.UsbState);
}

void ReadFileList(RecordReader& reader, DeviceStatus& status) {
  uint8_t count = 0;
  reader.U8(count);
  status.FileListPresent = count != kNoFileList;
  status.FileNames.clear();
  if (!status.FileListPresent) {
    status.FileCount = 0;
    return;
  }
  // Every name is read so the reader reaches the clock, but only the first 54 are kept: with 60
  // names, FileCount is 54.
  for (unsigned k = 0; k < count; ++k) {
    std::string name;
    reader.Text(name);
    if (status.FileNames.size() < kMaxStatusFileNames) {
      status.FileNames.push_back(std::move(name));
    }
  }
  status.FileCount = static_cast<uint8_t>(status.FileNames.size());
}

void ReadClock(RecordReader& reader, DeviceStatus& status) {
  reader.U16(status.ClockYear);
  reader.U8(status.ClockMonth);
  reader.U8(status.ClockDay);
  reader.U8(status.ClockHour);
  reader.U8(status.ClockMinute);
  reader.U8(status.ClockSecond);
}

}  // namespace

bool ParseStatusRecord(const uint8_t* bytes, size_t length, uint8_t modelCode, Notices& notices,
                       DeviceStatus& out) {
  DeviceStatus received = out;
  RecordReader reader(bytes, length);
  for (int k = 0; k < ProgramCountOf(modelCode); ++k) {
    ReadProgramStatus(reader, received.Programs[static_cast<size_t>(k)]);
  }
  NoticeIfUnknownModel(modelCode, notices);
  // This is cleared first so a model without the byte shows 0 rather than an earlier reply's
  // value.
  received.AutoMode = 0;
  if (HasAutoModeByte(modelCode)) {
    reader.U8(received.AutoMode);
  }
  ReadFileList(reader, received);
  // The clock is read only if a byte remains after the file list. A reply that ends there keeps
  // the previous clock.
  if (reader.HasMore()) {
    ReadClock(reader, received);
  }
  if (!reader.Ok()) {
    return false;
  }
  out = std::move(received);
  return true;
}

std::string AutoModeText(uint8_t autoMode) {
  static const char* const kTexts[] = {"---", "MP", "MR", "AP", "AR"};
  return autoMode < std::size(kTexts) ? kTexts[autoMode] : "";
}

std::string JoinFileNames(const DeviceStatus& status) {
  std::string joined;
  for (size_t k = 0; k < status.FileNames.size(); ++k) {
    if (k > 0) {
      joined += '_';
    }
    joined += status.FileNames[k];
  }
  return joined;
}
