/*
 * Moves the configuration between the page's controls and a DeviceConfig through tables that map a
 * control id or a limit to a field accessor. PutExchangeList fills the controls from a config.
 * TakeConfig reads them back in the same table order, then checks ranges and lengths and warns on
 * the first failure. ParseIntegerText and the two warning builders serve TakeConfig and are also
 * exported.
 */
#include "config/PageExchange.h"

#include <cctype>
#include <charconv>
#include <string>

#include "config/PageControlIds.h"
#include "config/PageControls.h"
#include "platform/Utf16.h"
#include "service/Notices.h"

namespace {

using IntField = int32_t& (*)(DeviceConfig&);
using TextField = std::string& (*)(DeviceConfig&);

// Pairs a list control id with the integer field that holds its selected index.
struct ListEntry {
  int id;
  // Returns a writable reference, so the same entry serves both filling the control and taking its
  // value back.
  IntField field;
};

// The list indexes, in exchange order.
const ListEntry kLists[] = {
    {1017, [](DeviceConfig& c) -> int32_t& { return c.IpProtocol; }},
    {1068, [](DeviceConfig& c) -> int32_t& { return c.DefaultCountry; }},
    {1010, [](DeviceConfig& c) -> int32_t& { return c.TransmissionMode; }},
    {1011, [](DeviceConfig& c) -> int32_t& { return c.Constellation; }},
    {1016, [](DeviceConfig& c) -> int32_t& { return c.CableQam; }},
    {1012, [](DeviceConfig& c) -> int32_t& { return c.Bandwidth; }},
    {1013, [](DeviceConfig& c) -> int32_t& { return c.CodeRate; }},
    {1014, [](DeviceConfig& c) -> int32_t& { return c.GuardInterval; }},
    {1025, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioBitRate; }},
    {1154, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioBitRate; }},
    {1028, [](DeviceConfig& c) -> int32_t& { return c.VideoSource; }},
    {1029, [](DeviceConfig& c) -> int32_t& { return c.AudioSource; }},
    {1104, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioCodec; }},
    {1169, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioCodec; }},
    {1107, [](DeviceConfig& c) -> int32_t& { return c.VideoCodec; }},
    {1031, [](DeviceConfig& c) -> int32_t& { return c.LcnType; }},
    {1032, [](DeviceConfig& c) -> int32_t& { return c.HdmiPcmVolume; }},
    {1097, [](DeviceConfig& c) -> int32_t& { return c.HardwareType; }},
    {1100, [](DeviceConfig& c) -> int32_t& { return c.H264Profile; }},
    {1140, [](DeviceConfig& c) -> int32_t& { return c.IrFrequency; }},
};

// An edit holds an integer field or, when number is null, a text field.
struct EditEntry {
  int id;
  IntField number;
  // In every kEdits entry exactly one of number and text is set.
  TextField text;
};

// Order matters on the way back: TakeConfig parses edits in this order and stops at the first one
// that is not an integer, so an earlier bad edit hides any later ones.
const EditEntry kEdits[] = {
    {1023, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpDestAddress; }},
    {1027, [](DeviceConfig& c) -> int32_t& { return c.IpPort; }, nullptr},
    {1119, [](DeviceConfig& c) -> int32_t& { return c.Ttl; }, nullptr},
    {1009, [](DeviceConfig& c) -> int32_t& { return c.SymbolRate; }, nullptr},
    {1007, [](DeviceConfig& c) -> int32_t& { return c.FrequencyKHz; }, nullptr},
    {1008, [](DeviceConfig& c) -> int32_t& { return c.TsId; }, nullptr},
    {1066, [](DeviceConfig& c) -> int32_t& { return c.Version; }, nullptr},
    {1061, [](DeviceConfig& c) -> int32_t& { return c.OriginalNetworkId; }, nullptr},
    {1035, [](DeviceConfig& c) -> int32_t& { return c.NetworkId; }, nullptr},
    {1036, nullptr, [](DeviceConfig& c) -> std::string& { return c.NetworkName; }},
    {1018, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].ServiceId; }, nullptr},
    {1141, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].ServiceId; }, nullptr},
    {1019, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].Name; }},
    {1145, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].Name; }},
    {1026, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].Lcn; }, nullptr},
    {1155, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].Lcn; }, nullptr},
    {1030, [](DeviceConfig& c) -> int32_t& { return c.HdLcn; }, nullptr},
    {1024, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].PmtPid; }, nullptr},
    {1152, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].PmtPid; }, nullptr},
    {1020, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoPid; }, nullptr},
    {1147, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoPid; }, nullptr},
    {1022, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoKbps; }, nullptr},
    {1150, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].VideoKbps; }, nullptr},
    {1021, [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioPid; }, nullptr},
    {1149, [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioPid; }, nullptr},
    {1060, nullptr, [](DeviceConfig& c) -> std::string& { return c.Reference; }},
    {1085, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpAddress; }},
    {1089, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpMask; }},
    {1090, nullptr, [](DeviceConfig& c) -> std::string& { return c.IpGateway; }},
    {1102, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitName; }},
    {1105, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitText; }},
    {1165, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitName; }},
    {1167, nullptr, [](DeviceConfig& c) -> std::string& { return c.Programs[1].EitText; }},
};

// An inclusive range: both low and high are accepted.
struct RangeCheck {
  IntField field;
  int32_t low;
  int32_t high;
};

// Program B's fields, the symbol rate, port, TTL, HD LCN and the indexes go unchecked.
const RangeCheck kRanges[] = {
    {[](DeviceConfig& c) -> int32_t& { return c.FrequencyKHz; }, 47000, 862000},
    {[](DeviceConfig& c) -> int32_t& { return c.TsId; }, 0, 65535},
    {[](DeviceConfig& c) -> int32_t& { return c.Version; }, 0, 31},
    {[](DeviceConfig& c) -> int32_t& { return c.OriginalNetworkId; }, 0, 65535},
    {[](DeviceConfig& c) -> int32_t& { return c.NetworkId; }, 0, 65535},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].ServiceId; }, 0, 65535},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].Lcn; }, 0, 65535},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].PmtPid; }, 32, 8190},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoPid; }, 0, 8190},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoKbps; }, 500, 15000},
    {[](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioPid; }, 32, 8190},
};

// The limit counts UTF-16 code units, not bytes, because TakeConfig converts the UTF-8 text before
// measuring it.
struct LengthCheck {
  TextField field;
  size_t limit;
};

// Only the network name, the reference and program A's texts are limited; the IP address texts and
// program B's texts are not.
const LengthCheck kLengths[] = {
    {[](DeviceConfig& c) -> std::string& { return c.NetworkName; }, 32},
    {[](DeviceConfig& c) -> std::string& { return c.Programs[0].Name; }, 32},
    {[](DeviceConfig& c) -> std::string& { return c.Reference; }, 13},
    {[](DeviceConfig& c) -> std::string& { return c.Programs[0].EitName; }, 40},
    {[](DeviceConfig& c) -> std::string& { return c.Programs[0].EitText; }, 100},
};

// Replaces only the first occurrence of the marker. The marker must be present, since find
// returning npos makes replace throw out_of_range.
std::string Replace(std::string text, const std::string& marker, const std::string& value) {
  text.replace(text.find(marker), marker.size(), value);
  return text;
}

// Always returns false, so a caller can warn and fail in one return statement.
bool Warn(Notices& notices, const std::string& text) {
  notices.WarningBox(text, kWarningCaption);
  return false;
}

}  // namespace

std::string RangeWarning(int low, int high) {
  // The inner Replace fills %1 before the outer one fills %2. Example: RangeWarning(32, 8190)
  // gives "Enter an integer between 32 and 8190."
  return Replace(Replace("Enter an integer between %1 and %2.", "%1", std::to_string(low)), "%2",
                 std::to_string(high));
}

std::string LengthWarning(int limit) {
  return Replace("Enter no more than %1 characters.", "%1", std::to_string(limit));
}

bool ParseIntegerText(const std::string& text, int32_t& value) {
  // Only spaces and tabs are trimmed; any other blank, such as a leading or trailing newline,
  // makes the parse fail.
  size_t begin = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  // An empty or all-blank text is not an integer.
  if (begin == std::string::npos) {
    return false;
  }
  // from_chars takes a minus sign but not a plus sign.
  if (text[begin] == '+' && begin < end && text[begin + 1] != '-') {
    ++begin;
  }
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  // A trailing character or a value outside int32_t (result_out_of_range) rejects the whole text.
  // Example: for "12ab", parsing stops after 12, so stop differs from last and the call fails.
  if (error != std::errc() || stop != last) {
    return false;
  }
  // value is written only on success, so a failed parse leaves the caller's field as it was.
  value = parsed;
  return true;
}

void PutExchangeList(const DeviceConfig& shown, PageControls& controls) {
  DeviceConfig config = shown;  // the field accessors give writable references
  for (const ListEntry& list : kLists) {
    controls.SetSelection(list.id, list.field(config));
  }
  // The attenuation slider has no table entry and is set directly.
  controls.SetPosition(kTrackBar, config.LevelAttenuationDb);
  for (const EditEntry& edit : kEdits) {
    // Numbers are shown in plain decimal; texts are shown as stored.
    controls.SetText(edit.id,
                     edit.number ? std::to_string(edit.number(config)) : edit.text(config));
  }
  controls.SetChecked(kPlayRecUsbBox, config.PlayRecUsb != 0);
}

// Fields are written into config as they are read. On a false return, config already holds every
// list, the slider and the edits up to the failing one. PlayRecUsb is taken only when all checks
// pass.
bool TakeConfig(const PageControls& controls, DeviceConfig& config, Notices& notices) {
  for (const ListEntry& list : kLists) {
    list.field(config) = controls.Selection(list.id);
  }
  config.LevelAttenuationDb = controls.Position(kTrackBar);
  for (const EditEntry& edit : kEdits) {
    const std::string text = controls.Text(edit.id);
    // Texts are taken exactly as typed, without trimming.
    if (!edit.number) {
      edit.text(config) = text;
    } else if (!ParseIntegerText(text, edit.number(config))) {
      return Warn(notices, kNotAnInteger);
    }
  }
  // Ranges are judged only after every edit has parsed, and only the first out-of-range field in
  // table order is reported.
  for (const RangeCheck& range : kRanges) {
    const int32_t value = range.field(config);
    if (value < range.low || value > range.high) {
      return Warn(notices, RangeWarning(range.low, range.high));
    }
  }
  for (const LengthCheck& length : kLengths) {
    // Example: a reference of 14 ASCII characters is 14 units, over the limit of 13, so the user
    // sees "Enter no more than 13 characters."
    if (Utf8ToUtf16(length.field(config)).size() > length.limit) {
      return Warn(notices, LengthWarning(static_cast<int>(length.limit)));
    }
  }
  config.PlayRecUsb = controls.Checked(kPlayRecUsbBox) ? 1 : 0;
  return true;
}
