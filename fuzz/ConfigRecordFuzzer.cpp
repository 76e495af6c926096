// Configuration records as a box or a file might hold them. Input: byte 0 picks the model, the
// rest is the record. A record taken in must come back unchanged through the encoder: what the
// page shows is what a write sends.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "ModelCodes.h"
#include "record/ConfigRecord.h"

namespace {

// Model 121's optional tail when all of it is missing: three bytes, two empty texts and four
// bytes. The encoder always writes it, so only a record this close to the limit may grow past it.
constexpr size_t kLongestMissingTail = 9;

void CheckRoundTrip(const DeviceConfig& taken, uint8_t model, size_t recordLength) {
  const std::vector<uint8_t> encoded = EncodeConfigRecord(taken, model);
  if (encoded.empty()) {
    Require(recordLength + kLongestMissingTail > kMaxRecordBytes,
            "a record read in can be written back");
    return;
  }
  Require(encoded.size() <= kMaxRecordBytes, "an encoded record fits the exchange buffer");
  DeviceConfig again;
  Require(DecodeWholeConfigRecord(encoded.data(), encoded.size(), model, again),
          "an encoded record is read back whole");
  Require(again == taken, "encode then decode gives the same configuration");
  Require(EncodeConfigRecord(again, model) == encoded, "encoding is stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const uint8_t model = PickModelCode(data[0]);
  const uint8_t* record = data + 1;
  const size_t length = size - 1;

  DeviceConfig taken;
  const bool read = DecodeConfigRecord(record, length, model, taken);
  if (!read) {
    Require(taken == DeviceConfig{}, "a refused record leaves the configuration untouched");
  }
  DeviceConfig wholeTaken;
  if (DecodeWholeConfigRecord(record, length, model, wholeTaken)) {
    Require(read && wholeTaken == taken, "a record read whole reads the same in part");
  } else {
    Require(wholeTaken == DeviceConfig{}, "a refused file leaves the configuration untouched");
  }
  if (read) {
    CheckRoundTrip(taken, model, length);
  }
  return 0;
}
