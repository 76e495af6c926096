/*
 * Builds a model's factory configuration: the fields common to both layouts first, then either the
 * multi-mode values or the terrestrial ones. Fields that the chosen branch does not set stay at
 * the DeviceConfig defaults.
 */
#include "record/FactoryConfig.h"

#include <string>

#include "link/ModelTable.h"
#include "record/ParseSteps.h"

namespace {

ProgramConfig FactoryProgram(int32_t number, int32_t audioCodec) {
  ProgramConfig program;
  // Each program gets its own PID range: program 2 has PMT 512, video 513 and audio 514.
  const int32_t pidBase = 256 * number;
  program.ServiceId = number;
  program.Lcn = number;
  program.Name = "HD Channel " + std::to_string(number);
  program.PmtPid = pidBase;
  program.VideoPid = pidBase + 1;
  program.AudioPid = pidBase + 2;
  program.VideoKbps = 6000;
  program.AudioBitRate = 1;
  program.AudioCodec = audioCodec;
  program.EitName = "Live " + std::to_string(number);
  program.EitText = "Programme from the HDMI input";
  return program;
}

void SetCommonFields(DeviceConfig& config, uint8_t modelCode) {
  config.Reference = "ENC" + std::to_string(modelCode);
  config.DefaultCountry = 1;
  config.Country = 1;
  config.FrequencyKHz = 474000;
  config.Bandwidth = 2;
  config.TransmissionMode = 1;
  config.Constellation = 2;
  config.CodeRate = 1;
  config.GuardInterval = 0;
  config.LevelAttenuationDb = 0;
  config.Version = 1;
  config.NetworkId = 8442;
  config.OriginalNetworkId = 8442;
  config.NetworkName = "HD Network";
  config.TsId = 1;
  config.LcnType = 0;
}

void SetMultiModeFields(DeviceConfig& config) {
  config.Mode = kOutputDvbT;
  config.CableQam = 4;
  config.SymbolRate = 6900;
  config.HdLcn = 1;
  // Only program A is set, since the multi-mode layout carries no second program.
  config.Programs[0] = FactoryProgram(1, 0);
  config.EchoAfterTsId = 1;
  config.EchoSource2 = 50;
  config.StrictCbr = 1;
  config.IpDestAddress = "239.1.1.1";
  config.IpPort = 1234;
  config.LogoName = "logo.dg1";
  config.Mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x79};
  config.IpAddress = "192.168.1.10";
  config.IpMask = "255.255.255.0";
  config.IpGateway = "192.168.1.1";
  config.H264Profile = 1;
  config.EchoTail = 1;
  config.Ttl = 64;
}

void SetTerrestrialFields(DeviceConfig& config, uint8_t modelCode) {
  const int programs = ProgramCountOf(modelCode);
  for (int k = 0; k < programs; ++k) {
    // Numbers start at 1, so a two-program model gets programs 1 and 2, both with audio codec 1.
    config.Programs[static_cast<size_t>(k)] = FactoryProgram(k + 1, 1);
  }
  config.PlayFileName = "video.ts";
  config.PlayRecUsb = HasSchedulePart(modelCode) ? 1 : 0;
  // This runs last, so the fields the terrestrial layout does not carry hold what a decode of this
  // record would give them. None of the values set above are among them.
  ApplyTerrestrialDefaults(config);
}

}  // namespace

DeviceConfig FactoryConfig(uint8_t modelCode) {
  DeviceConfig config;
  SetCommonFields(config, modelCode);
  if (UsesMultiModeLayout(modelCode)) {
    SetMultiModeFields(config);
  } else {
    SetTerrestrialFields(config, modelCode);
  }
  return config;
}
