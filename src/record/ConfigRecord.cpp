/*
 * Decodes and encodes the configuration record by running one of the two RecordLayouts templates
 * over a RecordReader or RecordWriter, with the layout chosen from the model code. A decode works
 * on a copy, and terrestrial defaults and clamps run only after the reader accepts the bytes.
 */
#include "record/ConfigRecord.h"

#include "link/ModelTable.h"
#include "record/ParseSteps.h"
#include "record/RecordLayouts.h"
#include "record/RecordReader.h"
#include "record/RecordWriter.h"

namespace {

bool Decode(const uint8_t* bytes, size_t length, uint8_t modelCode, bool whole, DeviceConfig& out) {
  if (length > kMaxRecordBytes) {
    return false;
  }
  // The copy keeps every field the layout does not carry, yet nothing reaches out unless every
  // check passes.
  DeviceConfig received = out;
  ResetPlayFields(received);
  RecordReader reader(bytes, length);
  const bool multiMode = UsesMultiModeLayout(modelCode);
  if (multiMode) {
    MultiModeLayout(reader, received);
  } else {
    TerrestrialLayout(reader, received, modelCode);
  }
  // With whole set, a record with bytes left over, or one that lacks any optional part, is also
  // refused.
  if (!reader.Ok() || (whole && (reader.Position() != length || reader.OptionalMissing()))) {
    return false;
  }
  if (!multiMode) {
    ApplyTerrestrialDefaults(received);
  }
  ClampReceivedValues(received);
  out = std::move(received);
  return true;
}

}  // namespace

bool DecodeConfigRecord(const uint8_t* bytes, size_t length, uint8_t modelCode, DeviceConfig& out) {
  return Decode(bytes, length, modelCode, false, out);
}

bool DecodeWholeConfigRecord(const uint8_t* bytes, size_t length, uint8_t modelCode,
                             DeviceConfig& out) {
  return Decode(bytes, length, modelCode, true, out);
}

std::vector<uint8_t> EncodeConfigRecord(const DeviceConfig& config, uint8_t modelCode) {
  RecordWriter writer;
  if (UsesMultiModeLayout(modelCode)) {
    MultiModeLayout(writer, config);
  } else {
    TerrestrialLayout(writer, config, modelCode);
  }
  if (!writer.Ok() || writer.Size() > kMaxRecordBytes) {
    return {};
  }
  return writer.TakeBytes();
}

std::optional<uint8_t> ModelOfWholeRecord(const std::vector<uint8_t>& bytes) {
  for (const uint8_t model : kOneModelPerLayout) {
    DeviceConfig scratch;
    if (DecodeWholeConfigRecord(bytes.data(), bytes.size(), model, scratch)) {
      return model;
    }
  }
  return std::nullopt;
}
