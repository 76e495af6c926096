#pragma once

#include <cstdint>

#include "link/ModelTable.h"
#include "record/DeviceConfig.h"

// The two byte layouts of the configuration record, each written once for both directions:
// Io is a RecordReader with Config = DeviceConfig, or a RecordWriter with
// Config = const DeviceConfig. Fields appear here in wire order.

// Model 121. Every field after IpGateway may be missing from a received record.
template <typename Io, typename Config>
void MultiModeLayout(Io& io, Config& c) {
  auto& a = c.Programs[0];
  io.Text(c.Reference);
  io.U8(c.DefaultCountry);
  io.U8(c.Country);
  io.U8(c.Mode);
  io.U32(c.FrequencyKHz);
  io.U8(c.Bandwidth);
  io.U8(c.TransmissionMode);
  io.U8(c.Constellation);
  io.U8(c.CodeRate);
  io.U8(c.GuardInterval);
  io.U8(c.LevelAttenuationDb);
  io.U8(c.CableQam);
  io.U16(c.SymbolRate);
  io.U8(c.Version);
  io.U16(c.NetworkId);
  io.U16(c.OriginalNetworkId);
  io.Text(c.NetworkName);
  io.U16(c.TsId);
  io.U8(c.EchoAfterTsId);
  io.U16(a.ServiceId);
  io.U8(c.LcnType);
  io.U16(a.Lcn);
  io.U16(c.HdLcn);
  io.Text(a.Name);
  io.U16(a.PmtPid);
  io.U16(a.VideoPid);
  io.U16(a.AudioPid);
  io.U16(a.VideoKbps);
  io.U8(a.AudioBitRate);
  io.U8(c.AudioSource);
  io.U8(c.VideoSource);
  io.U8(c.EchoSource1);
  io.U8(c.EchoSource2);
  io.U8(c.EchoSource3);
  io.U8(c.StrictCbr);
  io.U8(c.IpProtocol);
  io.Text(c.IpDestAddress);
  io.U16(c.IpPort);
  io.U8(c.EchoPort1);
  io.U8(c.EchoPort2);
  io.U8(c.HdmiPcmVolume);
  io.Text(c.LogoName);
  for (auto& macByte : c.Mac) {
    io.U8(macByte);
  }
  io.U8(c.Dhcp);
  io.Text(c.IpAddress);
  io.Text(c.IpMask);
  io.Text(c.IpGateway);
  io.OptionalU8(c.HardwareType, 0);
  io.OptionalU8(c.AllowVbr, 0);
  io.OptionalU8(c.H264Profile, 1);
  io.OptionalText(a.EitName);
  io.OptionalText(a.EitText);
  io.OptionalU8(a.AudioCodec, 0);
  io.OptionalU8(c.VideoCodec, 0);
  io.OptionalU8(c.EchoTail, 1);
  io.OptionalU8(c.Ttl, 64);
}

// On a one-program model LcnType travels inside the program block, after the service id.
template <typename Io, typename Program, typename Field>
void TerrestrialProgramBlock(Io& io, Program& p, Field& lcnType, bool carriesLcnType) {
  io.U16(p.ServiceId);
  if (carriesLcnType) {
    io.U8(lcnType);
  }
  io.U16(p.Lcn);
  io.Text(p.Name);
  io.U16(p.PmtPid);
  io.U16(p.VideoPid);
  io.U16(p.AudioPid);
  io.U16(p.VideoKbps);
  io.U8(p.AudioBitRate);
  io.U8(p.AudioCodec);
  io.Text(p.EitName);
  io.Text(p.EitText);
}

// 14 bytes plus the file name.
template <typename Io, typename Entry>
void ScheduleBlock(Io& io, Entry& e) {
  io.U32(e.StartDate);
  io.U16(e.StartMinute);
  io.U32(e.EndDate);
  io.U16(e.EndMinute);
  io.U8(e.Weekdays);
  io.U8(e.Action);
  io.Text(e.FileName);
}

// The schedule part and the infra-red carrier. A count beyond the entries a configuration
// holds is refused in both directions: reading it would lose entries, writing it would
// describe entries that are not there.
template <typename Io, typename Config>
void SchedulePart(Io& io, Config& c) {
  if (io.Present()) {
    io.U8(c.ScheduleCount);
    if (c.ScheduleCount < 0 || c.ScheduleCount > static_cast<int32_t>(kMaxScheduleEntries)) {
      io.Fail();
      return;
    }
    for (size_t k = 0; k < static_cast<size_t>(c.ScheduleCount); ++k) {
      ScheduleBlock(io, c.Schedule[k]);
    }
  }
  io.OptionalU8(c.IrFrequency, 0);
}

// Every model but 121: program B on the two-program model, the schedule part on schedule
// models. The play fields and the schedule part may be missing from a received record.
template <typename Io, typename Config>
void TerrestrialLayout(Io& io, Config& c, uint8_t modelCode) {
  const bool twoPrograms = ProgramCountOf(modelCode) == 2;
  io.Text(c.Reference);
  io.U8(c.DefaultCountry);
  io.U8(c.Country);
  io.U32(c.FrequencyKHz);
  io.U8(c.Bandwidth);
  io.U8(c.TransmissionMode);
  io.U8(c.Constellation);
  io.U8(c.CodeRate);
  io.U8(c.GuardInterval);
  io.U8(c.LevelAttenuationDb);
  io.U8(c.Version);
  io.U16(c.NetworkId);
  io.U16(c.OriginalNetworkId);
  io.Text(c.NetworkName);
  io.U16(c.TsId);
  if (twoPrograms) {
    io.U8(c.LcnType);
  }
  TerrestrialProgramBlock(io, c.Programs[0], c.LcnType, !twoPrograms);
  if (twoPrograms) {
    TerrestrialProgramBlock(io, c.Programs[1], c.LcnType, false);
  }
  io.Text(c.LogoName);
  if (io.Present()) {
    io.U8(c.EchoPlay);
    io.Text(c.PlayFileName);
    if (io.Present()) {
      io.U8(c.PlayRecUsb);
    }
  }
  if (HasSchedulePart(modelCode)) {
    SchedulePart(io, c);
  }
}
