/*
 * Holds one constexpr FieldDescriptor for each field the settings page shows, in the exchange's
 * order, built by small helpers that fix each row's role and rule. Lookups scan that single table,
 * by exact name or by role. DescribedNumber and DescribedText reach a row's value in a
 * DeviceConfig by the row's name through the record's own accessors. A second table lists the mode
 * radios in page order with the mode each selects.
 */
#include "page/FieldDescriptors.h"

#include <algorithm>
#include <iterator>

#include "page/PageControlIds.h"
#include "record/ConfigFields.h"

namespace {

using Role = PageControlRole;

// The bounds stay 0 because the allowed indexes come from the list's item count.
constexpr FieldDescriptor List(std::string_view name, int id) {
  return {name, Role::kList, id, PageRule::kListItems};
}
// An edit with no rule of the page: any value the record's table accepts is taken.
constexpr FieldDescriptor Edit(std::string_view name, int id) {
  return {name, Role::kEdit, id};
}
constexpr FieldDescriptor Range(std::string_view name, int id, int32_t low, int32_t high) {
  return {name, Role::kEdit, id, PageRule::kRange, low, high};
}
// low is unused for a length rule; high carries the character limit.
constexpr FieldDescriptor Length(std::string_view name, int id, int32_t limit) {
  return {name, Role::kEdit, id, PageRule::kLength, 0, limit};
}
// No rule; only the address flag marks the text as a dotted address.
constexpr FieldDescriptor Address(std::string_view name, int id) {
  return {name, Role::kEdit, id, PageRule::kNone, 0, 0, true};
}
// A check box shows any value but 0 as ticked and is taken back as 1.
constexpr FieldDescriptor CheckBox(std::string_view name, int id) {
  // Checked as a range 0 to 1, so a stored 2, which the box would send back as 1, falls outside
  // the page's rule.
  return {name, Role::kCheckBox, id, PageRule::kRange, 0, 1};
}

// The second program's fields, the symbol rate, port, TTL and HD LCN have no rule of the page.
constexpr FieldDescriptor kRows[] = {
    List("IpProtocol", kIpProtocolList),
    List("DefaultCountry", kCountryList),
    List("TransmissionMode", kTransmissionModeList),
    List("Constellation", kConstellationList),
    List("CableQam", kCableQamList),
    List("Bandwidth", kBandwidthList),
    List("CodeRate", kCodeRateList),
    List("GuardInterval", kGuardIntervalList),
    List("Programs[0].AudioBitRate", kAudioBitRateListA),
    List("Programs[1].AudioBitRate", kAudioBitRateListB),
    List("VideoSource", kVideoSourceList),
    List("AudioSource", kAudioSourceList),
    List("Programs[0].AudioCodec", kAudioCodecListA),
    List("Programs[1].AudioCodec", kAudioCodecListB),
    List("VideoCodec", kVideoCodecList),
    List("LcnType", kLcnTypeList),
    List("HdmiPcmVolume", kHdmiPcmVolumeList),
    List("HardwareType", kHardwareTypeList),
    List("H264Profile", kH264ProfileList),
    List("IrFrequency", kIrFrequencyList),
    {"LevelAttenuationDb", Role::kTrackBar, kTrackBar, PageRule::kLevel},
    Address("IpDestAddress", kIpDestAddressEdit),
    Edit("IpPort", kIpPortEdit),
    Edit("Ttl", kTtlEdit),
    Edit("SymbolRate", kSymbolRateEdit),
    Range("FrequencyKHz", kFrequencyEdit, 47000, 862000),
    Range("TsId", kTsIdEdit, 0, 65535),
    Range("Version", kVersionEdit, 0, 31),
    Range("OriginalNetworkId", kOriginalNetworkIdEdit, 0, 65535),
    Range("NetworkId", kNetworkIdEdit, 0, 65535),
    Length("NetworkName", kNetworkNameEdit, 32),
    Range("Programs[0].ServiceId", kServiceIdEditA, 0, 65535),
    Edit("Programs[1].ServiceId", kServiceIdEditB),
    Length("Programs[0].Name", kNameEditA, 32),
    Edit("Programs[1].Name", kNameEditB),
    Range("Programs[0].Lcn", kLcnEditA, 0, 65535),
    Edit("Programs[1].Lcn", kLcnEditB),
    Edit("HdLcn", kHdLcnEdit),
    Range("Programs[0].PmtPid", kPmtPidEditA, 32, 8190),
    Edit("Programs[1].PmtPid", kPmtPidEditB),
    Range("Programs[0].VideoPid", kVideoPidEditA, 0, 8190),
    Edit("Programs[1].VideoPid", kVideoPidEditB),
    Range("Programs[0].VideoKbps", kVideoKbpsEditA, 500, 15000),
    Edit("Programs[1].VideoKbps", kVideoKbpsEditB),
    Range("Programs[0].AudioPid", kAudioPidEditA, 32, 8190),
    Edit("Programs[1].AudioPid", kAudioPidEditB),
    Length("Reference", kReferenceEdit, 13),
    Address("IpAddress", kIpAddressEdit),
    Address("IpMask", kIpMaskEdit),
    Address("IpGateway", kIpGatewayEdit),
    Length("Programs[0].EitName", kEitNameEditA, 40),
    Length("Programs[0].EitText", kEitTextEditA, 100),
    Edit("Programs[1].EitName", kEitNameEditB),
    Edit("Programs[1].EitText", kEitTextEditB),
    {"Mode", Role::kModeRadios, 0, PageRule::kRange, kOutputIp, kOutputDvbC},
    CheckBox("StrictCbr", kStrictCbrBox),
    CheckBox("AllowVbr", kAllowVbrBox),
    CheckBox("Dhcp", kDhcpBox),
    CheckBox("PlayRecUsb", kPlayRecUsbBox),
    {"LogoName", Role::kOther, kLogoList},
    {"PlayFileName", Role::kOther, kPlayFileEdit},
    {"Mac", Role::kOther, kMacEdits[0]},
};

constexpr ModeRadio kModeRadios[] = {
    {kRadioDvbT, kOutputDvbT}, {kRadioDvbC, kOutputDvbC}, {kRadioIp, kOutputIp}};

}  // namespace

// The whole table, in exchange order; its storage is static, so the span stays valid.
std::span<const FieldDescriptor> FieldDescriptors() {
  return kRows;
}

// A linear scan for an exact, case-sensitive name; the pointer returned points into the static
// table.
const FieldDescriptor* FindFieldDescriptor(std::string_view name) {
  const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const FieldDescriptor& row) { return row.name == name; });
  return found != std::end(kRows) ? &*found : nullptr;
}

// Copies the matching rows, keeping the table's order.
std::vector<FieldDescriptor> FieldDescriptorsOf(PageControlRole role) {
  std::vector<FieldDescriptor> rows;
  std::copy_if(std::begin(kRows), std::end(kRows), std::back_inserter(rows),
               [&](const FieldDescriptor& row) { return row.role == role; });
  return rows;
}

// Goes by the row's name alone, so a row whose name the record's table lacks gets whatever
// ConfigFieldNumber returns for an unknown name.
int32_t* DescribedNumber(const FieldDescriptor& row, DeviceConfig& config) {
  return ConfigFieldNumber(config, row.name);
}

std::string* DescribedText(const FieldDescriptor& row, DeviceConfig& config) {
  return ConfigFieldText(config, row.name);
}

// Page order: DVB-T, DVB-C, then IP.
std::span<const ModeRadio> ModeRadios() {
  return kModeRadios;
}
