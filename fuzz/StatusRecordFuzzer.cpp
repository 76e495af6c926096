// Status replies (command 0x40) for every model. Input: byte 0 picks the model, the rest is the
// reply.

#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "ModelCodes.h"
#include "link/ModelTable.h"
#include "record/StatusRecord.h"
#include "support/RecordingStatusStrip.h"

namespace {

// What an earlier poll left, so that a refused reply can be seen to leave it alone.
DeviceStatus EarlierPoll() {
  DeviceStatus status;
  status.Programs[1].InputLines = 1080;
  status.AutoMode = 3;
  status.FileListPresent = true;
  status.FileCount = 1;
  status.FileNames = {"concert.ts"};
  status.ClockYear = 2024;
  status.ClockMonth = 5;
  return status;
}

void CheckParsed(const DeviceStatus& status, const DeviceStatus& before, uint8_t model) {
  Require(status.FileCount == status.FileNames.size(), "the file count is the names kept");
  Require(status.FileCount <= kMaxStatusFileNames, "at most 54 names are kept");
  Require(status.FileListPresent || status.FileNames.empty(), "no list holds no names");
  Require(HasAutoModeByte(model) || status.AutoMode == 0, "only schedule models carry a mode");
  if (ProgramCountOf(model) == 1) {
    Require(status.Programs[1] == before.Programs[1], "a one-program box leaves program B");
  }
  AutoModeText(status.AutoMode);
  JoinFileNames(status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const uint8_t model = PickModelCode(data[0]);
  const DeviceStatus before = EarlierPoll();
  DeviceStatus status = before;
  RecordingNotices notices;
  if (ParseStatusRecord(data + 1, size - 1, model, notices, status)) {
    CheckParsed(status, before, model);
  } else {
    Require(status == before, "a refused reply leaves the earlier poll's values");
  }
  Require(notices.boxes.size() == (IsKnownModelCode(model) ? 0u : 1u),
          "only an unknown model brings its notice, once");
  return 0;
}
