#include "cli/BoxConfigEdit.h"

#include <vector>

#include "config/ConfigExchange.h"
#include "config/ConfigRecord.h"
#include "config/WriteCorrections.h"

int ReadBoxConfig(CliContext& context, DeviceConfig& config) {
  std::vector<uint8_t> record;
  if (!ReadConfigRecord(context.link, record) ||
      !DecodeConfigRecord(record.data(), record.size(), context.identity.ModelCode, config)) {
    PrintError("the box did not give a readable configuration");
    return kExitFailed;
  }
  return kExitDone;
}

int EditBoxConfig(CliContext& context, const std::function<int(DeviceConfig&)>& change,
                  DeviceConfig& held) {
  DeviceConfig config;
  if (const int rc = ReadBoxConfig(context, config); rc != kExitDone) {
    return rc;
  }
  if (const int rc = change(config); rc != kExitDone) {
    return rc;
  }
  const std::vector<uint8_t> record = CorrectAndEncode(config, context.identity.ModelCode);
  if (record.empty()) {
    PrintError("the configuration does not fit in a record; nothing was written");
    return kExitUsage;
  }
  if (!WriteConfigRecord(context.link, record)) {
    PrintError("the box did not accept the configuration");
    return kExitFailed;
  }
  if (ReadBoxConfig(context, held) != kExitDone) {
    PrintError("the box accepted the change, but reading it back failed");
    return kExitFailed;
  }
  return kExitDone;
}
