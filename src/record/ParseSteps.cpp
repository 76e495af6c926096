/*
 * Holds the fixed steps around a record decode: clearing the play fields before it, filling the
 * fields a terrestrial record lacks after it, and bringing received values back into the ranges
 * the page's lists offer.
 */
#include "record/ParseSteps.h"

namespace {

constexpr int32_t kMaxLevelAttenuationDb = 29;
constexpr int32_t kMaxAudioBitRate = 3;
constexpr int32_t kMaxLcnType = 3;

}  // namespace

void ResetPlayFields(DeviceConfig& config) {
  config.PlayFileName.clear();
  config.EchoPlay = 0;
  config.PlayRecUsb = 0;
  config.ScheduleCount = 0;
}

void ApplyTerrestrialDefaults(DeviceConfig& config) {
  config.Mode = kOutputDvbT;
  config.EchoAfterTsId = 1;
  config.HdLcn = 0;
  config.AudioSource = 0;
  config.VideoSource = 0;
  config.EchoSource1 = 0;
  config.EchoSource2 = 50;
  config.EchoSource3 = 0;
  config.StrictCbr = 1;
  config.IpProtocol = 0;
  config.IpDestAddress = "192.168.1.12";
  config.IpPort = 0;
  config.Ttl = 64;
  config.EchoPort1 = 0;
  config.EchoPort2 = 0;
  config.HdmiPcmVolume = 0;
  config.Mac.fill(0);
  config.Dhcp = 1;
  config.IpAddress = "192.168.1.10";
  config.IpMask = "255.255.255.0";
  config.IpGateway = "192.168.1.1";
  config.HardwareType = 1;
  config.AllowVbr = 0;
  config.H264Profile = 0;
  config.VideoCodec = 0;
  config.EchoTail = 1;
}

void ClampReceivedValues(DeviceConfig& config) {
  // A value above the top becomes the top, so 40 becomes 29; low values are not touched.
  if (config.LevelAttenuationDb > kMaxLevelAttenuationDb) {
    config.LevelAttenuationDb = kMaxLevelAttenuationDb;
  }
  if (config.Programs[0].AudioBitRate > kMaxAudioBitRate) {
    config.Programs[0].AudioBitRate = kMaxAudioBitRate;
  }
  // 3 passes although no list item shows it; the page then shows no selection.
  if (config.LcnType > kMaxLcnType) {
    // Unlike the two clamps above, an out-of-range LCN type falls back to 0 rather than to the
    // top.
    config.LcnType = 0;
  }
}
