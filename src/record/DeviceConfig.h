#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The box's whole configuration as the settings page holds it. Numeric fields are kept as
// 32-bit signed integers whatever their wire width: a list without a selection holds -1 and
// is written as its low bits (0xFF). Texts are UTF-8 here and device text on the wire.

enum OutputMode : int32_t { kOutputIp = 0, kOutputDvbT = 1, kOutputDvbC = 2 };

// The exchange buffer of commands 0x50 and 0x70 holds this many bytes.
constexpr size_t kMaxRecordBytes = 512;
// A configuration file is read and written through a buffer of this size.
constexpr size_t kMaxConfigFileBytes = 500;
constexpr size_t kMaxScheduleEntries = 10;
constexpr size_t kMaxPrograms = 2;

struct ProgramConfig {
  int32_t ServiceId = 0;
  int32_t Lcn = 0;
  std::string Name;
  int32_t PmtPid = 0;
  int32_t VideoPid = 0;
  int32_t AudioPid = 0;
  int32_t VideoKbps = 0;
  int32_t AudioBitRate = 0;  // 0 128, 1 192, 2 256, 3 320 kb/s
  int32_t AudioCodec = 0;    // 0 AAC-LC, 1 MPEG1-L2
  std::string EitName;
  std::string EitText;

  bool operator==(const ProgramConfig&) const = default;
};

// One play (Action 0) or record (Action non-zero) window of the USB schedule.
struct ScheduleEntry {
  uint32_t StartDate = 0;  // year << 16 | month << 8 | day
  uint32_t EndDate = 0;
  uint16_t StartMinute = 0;  // hour * 60 + minute
  uint16_t EndMinute = 0;
  uint8_t Weekdays = 0;  // bit 6 Monday ... bit 0 Sunday
  uint8_t Action = 0;
  std::string FileName;

  bool operator==(const ScheduleEntry&) const = default;
};

struct DeviceConfig {
  std::string Reference;
  int32_t DefaultCountry = 0;
  int32_t Country = 0;  // meaning unknown to us; sent back as received
  int32_t Mode = kOutputDvbT;
  int32_t FrequencyKHz = 0;
  int32_t Bandwidth = 0;
  int32_t TransmissionMode = 0;
  int32_t Constellation = 0;
  int32_t CodeRate = 0;
  int32_t GuardInterval = 0;
  int32_t LevelAttenuationDb = 0;
  int32_t CableQam = 0;
  int32_t SymbolRate = 0;
  int32_t Version = 0;
  int32_t NetworkId = 0;
  int32_t OriginalNetworkId = 0;
  std::string NetworkName;
  int32_t TsId = 0;
  int32_t HdLcn = 0;
  std::array<ProgramConfig, kMaxPrograms> Programs;
  int32_t EchoAfterTsId = 0;
  int32_t LcnType = 0;  // 0 EACEM, 1 ITC, 2 NORDIG
  int32_t AudioSource = 0;
  int32_t VideoSource = 0;
  int32_t EchoSource1 = 0;
  int32_t EchoSource2 = 0;
  int32_t EchoSource3 = 0;
  int32_t StrictCbr = 0;
  int32_t IpProtocol = 0;  // 0 UDP, 1 RTP
  std::string IpDestAddress;
  int32_t IpPort = 0;
  int32_t EchoPort1 = 0;
  int32_t EchoPort2 = 0;
  int32_t HdmiPcmVolume = 0;
  std::string LogoName;
  std::array<int32_t, 6> Mac{};
  int32_t Dhcp = 0;
  std::string IpAddress;
  std::string IpMask;
  std::string IpGateway;
  int32_t HardwareType = 0;  // 0 FULL, 1 LITE
  int32_t AllowVbr = 0;
  int32_t H264Profile = 0;  // 0 MAIN, 1 HIGH
  int32_t VideoCodec = 0;   // 0 H264, 1 MPEG2-SD, 2 MPEG2
  int32_t EchoTail = 0;
  int32_t Ttl = 0;
  int32_t EchoPlay = 0;
  std::string PlayFileName;
  int32_t PlayRecUsb = 0;
  int32_t ScheduleCount = 0;
  std::array<ScheduleEntry, kMaxScheduleEntries> Schedule;
  int32_t IrFrequency = 0;  // 0 38 kHz, 1 46 kHz, 2 56 kHz

  bool operator==(const DeviceConfig&) const = default;
};
