/*
 * Reads, changes and writes the connected box's configuration record over the context's link,
 * turning each failure into one printed message and an exit code. EditBoxConfig chains the others:
 * it reads and decodes, lets the caller change the decoded configuration, encodes it with
 * corrections, then writes it and reads it back.
 */
#include "cli/BoxConfigEdit.h"

#include "record/ConfigExchange.h"
#include "record/ConfigRecord.h"
#include "record/WriteCorrections.h"

bool ReadBoxConfig(CliContext& context, std::vector<uint8_t>& record, DeviceConfig& config) {
  // Decoding depends on the box's model code, so the context must already hold the identity of a
  // connected box.
  return ReadConfigRecord(context.link, record) &&
         DecodeConfigRecord(record.data(), record.size(), context.identity.ModelCode, config);
}

int ReadBoxConfigOrSay(CliContext& context, std::vector<uint8_t>& record, DeviceConfig& config) {
  if (!ReadBoxConfig(context, record, config)) {
    PrintError(kUnreadableConfigText);
    return kExitFailed;
  }
  return kExitDone;
}

int WriteAndReadBack(CliContext& context, const std::vector<uint8_t>& record, DeviceConfig& held) {
  if (!WriteConfigRecord(context.link, record)) {
    PrintError("the box did not accept the configuration");
    return kExitFailed;
  }
  std::vector<uint8_t> readBack;
  // held is filled from the box's own answer after the write, not from the record that was sent.
  if (!ReadBoxConfig(context, readBack, held)) {
    PrintError(
        "the box accepted the new configuration, but reading it back failed; "
        "run 'config get' to see what it holds");
    return kExitFailed;
  }
  return kExitDone;
}

int EditBoxConfig(CliContext& context, const std::function<int(DeviceConfig&)>& change,
                  DeviceConfig& held) {
  std::vector<uint8_t> record;
  DeviceConfig config;
  if (const int rc = ReadBoxConfigOrSay(context, record, config); rc != kExitDone) {
    return rc;
  }
  if (const int rc = change(config); rc != kExitDone) {
    return rc;
  }
  record = CorrectAndEncode(config, context.identity.ModelCode);
  // An empty encoding means the changed configuration does not fit in a record; nothing reaches
  // the box.
  if (record.empty()) {
    PrintError("the configuration does not fit in a record; nothing was written");
    return kExitUsage;
  }
  return WriteAndReadBack(context, record, held);
}
