/*
 * Maps field names onto members of DeviceConfig, its programs and its schedule entries through one
 * table of rows. Each row holds a member pointer, a wire width, carrier bits and an optional
 * limit. Locate turns a name into a row and an index. WithField resolves the row's member pointer
 * against the right object and passes the field to a generic lambda, where the KindOf, Format and
 * Assign overloads choose their behaviour by the field's type. ListConfigFields walks the table in
 * runs of one owner, repeating each run per program or entry, and IsCarried filters rows by the
 * model's layout.
 */
#include "record/ConfigFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "link/ModelTable.h"

namespace {

using MacBytes = std::array<int32_t, 6>;
using Member =
    std::variant<int32_t DeviceConfig::*, std::string DeviceConfig::*, MacBytes DeviceConfig::*,
                 int32_t ProgramConfig::*, std::string ProgramConfig::*, uint32_t ScheduleEntry::*,
                 uint16_t ScheduleEntry::*, uint8_t ScheduleEntry::*, std::string ScheduleEntry::*>;

// Which records carry a field; the second program and the schedule entries are further
// limited by the model's program count and schedule part.
enum Carriers : unsigned {
  kMultiMode = 1,
  kTerrestrial = 2,
  // Both layout bits together, so the bit test in IsCarried passes for either layout.
  kBothLayouts = 3,
  // IsCarried tests this bit before the layout bits. Such a row is carried only by a model that is
  // not multi-mode and has a schedule part.
  kScheduleModels = 4
};

struct FieldRow {
  std::string_view name;  // within its owner: "Lcn", not "Programs[0].Lcn"
  unsigned wireBytes;     // 0 for texts and the MAC address
  unsigned carriers;
  // The class of the member pointer decides the row's owner through OwnerOf.
  Member member;
  uint32_t limit = 0;  // a bound tighter than the wire width, 0 for none
};

// Declared order of DeviceConfig, ProgramConfig and ScheduleEntry; a run of rows of one
// owner is listed once per program or schedule entry.
const FieldRow kRows[] = {
    {"Reference", 0, kBothLayouts, &DeviceConfig::Reference},
    {"DefaultCountry", 1, kBothLayouts, &DeviceConfig::DefaultCountry},
    {"Country", 1, kBothLayouts, &DeviceConfig::Country},
    {"Mode", 1, kMultiMode, &DeviceConfig::Mode},
    {"FrequencyKHz", 4, kBothLayouts, &DeviceConfig::FrequencyKHz},
    {"Bandwidth", 1, kBothLayouts, &DeviceConfig::Bandwidth},
    {"TransmissionMode", 1, kBothLayouts, &DeviceConfig::TransmissionMode},
    {"Constellation", 1, kBothLayouts, &DeviceConfig::Constellation},
    {"CodeRate", 1, kBothLayouts, &DeviceConfig::CodeRate},
    {"GuardInterval", 1, kBothLayouts, &DeviceConfig::GuardInterval},
    {"LevelAttenuationDb", 1, kBothLayouts, &DeviceConfig::LevelAttenuationDb},
    {"CableQam", 1, kMultiMode, &DeviceConfig::CableQam},
    {"SymbolRate", 2, kMultiMode, &DeviceConfig::SymbolRate},
    {"Version", 1, kBothLayouts, &DeviceConfig::Version},
    {"NetworkId", 2, kBothLayouts, &DeviceConfig::NetworkId},
    {"OriginalNetworkId", 2, kBothLayouts, &DeviceConfig::OriginalNetworkId},
    {"NetworkName", 0, kBothLayouts, &DeviceConfig::NetworkName},
    {"TsId", 2, kBothLayouts, &DeviceConfig::TsId},
    {"HdLcn", 2, kMultiMode, &DeviceConfig::HdLcn},
    {"ServiceId", 2, kBothLayouts, &ProgramConfig::ServiceId},
    {"Lcn", 2, kBothLayouts, &ProgramConfig::Lcn},
    {"Name", 0, kBothLayouts, &ProgramConfig::Name},
    {"PmtPid", 2, kBothLayouts, &ProgramConfig::PmtPid},
    {"VideoPid", 2, kBothLayouts, &ProgramConfig::VideoPid},
    {"AudioPid", 2, kBothLayouts, &ProgramConfig::AudioPid},
    {"VideoKbps", 2, kBothLayouts, &ProgramConfig::VideoKbps},
    {"AudioBitRate", 1, kBothLayouts, &ProgramConfig::AudioBitRate},
    {"AudioCodec", 1, kBothLayouts, &ProgramConfig::AudioCodec},
    {"EitName", 0, kBothLayouts, &ProgramConfig::EitName},
    {"EitText", 0, kBothLayouts, &ProgramConfig::EitText},
    {"EchoAfterTsId", 1, kMultiMode, &DeviceConfig::EchoAfterTsId},
    {"LcnType", 1, kBothLayouts, &DeviceConfig::LcnType},
    {"AudioSource", 1, kMultiMode, &DeviceConfig::AudioSource},
    {"VideoSource", 1, kMultiMode, &DeviceConfig::VideoSource},
    {"EchoSource1", 1, kMultiMode, &DeviceConfig::EchoSource1},
    {"EchoSource2", 1, kMultiMode, &DeviceConfig::EchoSource2},
    {"EchoSource3", 1, kMultiMode, &DeviceConfig::EchoSource3},
    {"StrictCbr", 1, kMultiMode, &DeviceConfig::StrictCbr},
    {"IpProtocol", 1, kMultiMode, &DeviceConfig::IpProtocol},
    {"IpDestAddress", 0, kMultiMode, &DeviceConfig::IpDestAddress},
    {"IpPort", 2, kMultiMode, &DeviceConfig::IpPort},
    {"EchoPort1", 1, kMultiMode, &DeviceConfig::EchoPort1},
    {"EchoPort2", 1, kMultiMode, &DeviceConfig::EchoPort2},
    {"HdmiPcmVolume", 1, kMultiMode, &DeviceConfig::HdmiPcmVolume},
    {"LogoName", 0, kBothLayouts, &DeviceConfig::LogoName},
    {"Mac", 0, kMultiMode, &DeviceConfig::Mac},
    {"Dhcp", 1, kMultiMode, &DeviceConfig::Dhcp},
    {"IpAddress", 0, kMultiMode, &DeviceConfig::IpAddress},
    {"IpMask", 0, kMultiMode, &DeviceConfig::IpMask},
    {"IpGateway", 0, kMultiMode, &DeviceConfig::IpGateway},
    {"HardwareType", 1, kMultiMode, &DeviceConfig::HardwareType},
    {"AllowVbr", 1, kMultiMode, &DeviceConfig::AllowVbr},
    {"H264Profile", 1, kMultiMode, &DeviceConfig::H264Profile},
    {"VideoCodec", 1, kMultiMode, &DeviceConfig::VideoCodec},
    {"EchoTail", 1, kMultiMode, &DeviceConfig::EchoTail},
    {"Ttl", 1, kMultiMode, &DeviceConfig::Ttl},
    {"EchoPlay", 1, kTerrestrial, &DeviceConfig::EchoPlay},
    {"PlayFileName", 0, kTerrestrial, &DeviceConfig::PlayFileName},
    {"PlayRecUsb", 1, kTerrestrial, &DeviceConfig::PlayRecUsb},
    {"ScheduleCount", 1, kScheduleModels, &DeviceConfig::ScheduleCount, kMaxScheduleEntries},
    {"StartDate", 4, kScheduleModels, &ScheduleEntry::StartDate},
    {"EndDate", 4, kScheduleModels, &ScheduleEntry::EndDate},
    {"StartMinute", 2, kScheduleModels, &ScheduleEntry::StartMinute},
    {"EndMinute", 2, kScheduleModels, &ScheduleEntry::EndMinute},
    {"Weekdays", 1, kScheduleModels, &ScheduleEntry::Weekdays},
    {"Action", 1, kScheduleModels, &ScheduleEntry::Action},
    {"FileName", 0, kScheduleModels, &ScheduleEntry::FileName},
    {"IrFrequency", 1, kScheduleModels, &DeviceConfig::IrFrequency},
};

using Owner = ConfigFieldOwner;

// Takes the class out of a pointer-to-member type; int32_t ProgramConfig::* gives ProgramConfig.
// Only the specialisation is defined.
template <typename T>
struct MemberTraits;
template <typename Class, typename Value>
struct MemberTraits<Value Class::*> {
  using OwnerType = Class;
};

// Any class other than ProgramConfig and ScheduleEntry maps to kDevice, which among the Member
// alternatives leaves DeviceConfig.
template <typename Class>
constexpr Owner OwnerOfClass() {
  if constexpr (std::is_same_v<Class, ProgramConfig>) {
    return Owner::kProgram;
  } else if constexpr (std::is_same_v<Class, ScheduleEntry>) {
    return Owner::kSchedule;
  } else {
    return Owner::kDevice;
  }
}

// The owner is decided at run time by which alternative the variant holds.
Owner OwnerOf(const FieldRow& row) {
  return std::visit(
      [](auto member) {
        return OwnerOfClass<typename MemberTraits<decltype(member)>::OwnerType>();
      },
      row.member);
}

// The object holding a row's field: the configuration, one program or one schedule entry.
template <typename Class, typename Config>
auto& ObjectAt(Config& config, size_t index) {
  // For programs and entries, index must lie inside Programs or Schedule because it is used
  // unchecked. Device fields ignore index.
  if constexpr (OwnerOfClass<Class>() == Owner::kProgram) {
    return config.Programs[index];
  } else if constexpr (OwnerOfClass<Class>() == Owner::kSchedule) {
    return config.Schedule[index];
  } else {
    return config;
  }
}

// Calls visit(field) with a reference to the row's field in config.
template <typename Config, typename Visit>
auto WithField(Config& config, const FieldRow& row, size_t index, Visit&& visit) {
  // Config may be const or not, and the lambda gets a matching reference. std::visit needs visit
  // to return one type for every member alternative.
  return std::visit(
      [&](auto member) {
        using Class = typename MemberTraits<decltype(member)>::OwnerType;
        return visit(ObjectAt<Class>(config, index).*member);
      },
      row.member);
}

// One byte gives 0xFF and two give 0xFFFF. Four or more take all 32 bits, since a shift by 32
// would be undefined.
uint32_t WireMask(const FieldRow& row) {
  return row.wireBytes >= 4 ? UINT32_MAX : (1u << (8 * row.wireBytes)) - 1;
}

// Overload resolution prefers these exact string and MAC forms over the template, so every other
// member type counts as a number.
ConfigFieldKind KindOf(const std::string&) {
  return ConfigFieldKind::kText;
}
ConfigFieldKind KindOf(const MacBytes&) {
  return ConfigFieldKind::kMac;
}
template <typename T>
ConfigFieldKind KindOf(const T&) {
  return ConfigFieldKind::kNumber;
}

std::string Format(const std::string& text, const FieldRow&) {
  return text;
}

// Each element is masked to a byte because the array holds int32_t. The 17 shown characters plus
// the terminator fill shown.
std::string Format(const MacBytes& mac, const FieldRow&) {
  char shown[18];
  std::snprintf(shown, sizeof shown, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0] & 0xFF, mac[1] & 0xFF,
                mac[2] & 0xFF, mac[3] & 0xFF, mac[4] & 0xFF, mac[5] & 0xFF);
  return shown;
}

template <typename T>
std::string Format(const T& number, const FieldRow& row) {
  // The cast then the mask shows a held -1 as 255 in a one-byte field and as 65535 in a two-byte
  // field.
  return std::to_string(static_cast<uint32_t>(number) & WireMask(row));
}

// Only embedded zero characters are refused; any other text, including empty, is stored whole.
SetFieldResult Assign(std::string& field, std::string_view value, const FieldRow&) {
  if (value.find('\0') != std::string_view::npos) {
    return SetFieldResult::kBadValue;
  }
  field = value;
  return SetFieldResult::kOk;
}

// Exactly two hex digits are accepted. For an input like "0g", from_chars stops after the first
// digit and the end check refuses it.
std::optional<int32_t> ParseHexPair(std::string_view pair) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  if (pair.size() != 2 || error != std::errc() || end != pair.data() + pair.size()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

// Expects "aa:bb:cc:dd:ee:ff", with pairs at offsets 0, 3, …, 15 and a colon before each pair
// after the first. The bytes go into a copy, so bad input leaves field untouched.
SetFieldResult Assign(MacBytes& field, std::string_view value, const FieldRow&) {
  constexpr size_t kShownLength = 6 * 3 - 1;
  if (value.size() != kShownLength) {
    return SetFieldResult::kBadValue;
  }
  MacBytes mac{};
  for (size_t k = 0; k < mac.size(); ++k) {
    const auto byte = ParseHexPair(value.substr(3 * k, 2));
    if (!byte || (k > 0 && value[3 * k - 1] != ':')) {
      return SetFieldResult::kBadValue;
    }
    mac[k] = *byte;
  }
  field = mac;
  return SetFieldResult::kOk;
}

template <typename T>
SetFieldResult Assign(T& field, std::string_view value, const FieldRow& row) {
  int64_t number = 0;
  // The number is parsed as signed 64-bit, so "-1" is read and then refused as out of range rather
  // than as a bad value. Digits too many for 64 bits still pass the end check and come out as
  // kOutOfRange.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error == std::errc::invalid_argument || end != value.data() + value.size()) {
    return SetFieldResult::kBadValue;
  }
  // limit overrides the mask. For example, ScheduleCount is one byte (255) but is capped at
  // kMaxScheduleEntries.
  const uint32_t highest = row.limit != 0 ? row.limit : WireMask(row);
  // Example: "300" in a one-byte field is above 255, giving kOutOfRange; "12x" fails the end check
  // above as kBadValue.
  if (error == std::errc::result_out_of_range || number < 0 ||
      static_cast<uint64_t>(number) > highest) {
    return SetFieldResult::kOutOfRange;
  }
  field = static_cast<T>(number);
  return SetFieldResult::kOk;
}

// Gives how often a run of rows repeats: the model's program count for programs, and ScheduleCount
// clamped to 0..kMaxScheduleEntries for entries, so a negative count lists none. Device rows run
// once.
size_t EntriesOf(Owner owner, const DeviceConfig& config, uint8_t modelCode) {
  switch (owner) {
    case Owner::kProgram:
      return static_cast<size_t>(ProgramCountOf(modelCode));
    case Owner::kSchedule:
      return static_cast<size_t>(
          std::clamp<int32_t>(config.ScheduleCount, 0, static_cast<int32_t>(kMaxScheduleEntries)));
    case Owner::kDevice:
      break;
  }
  return 1;
}

// Example: a multi-mode model carries "Mode" but not "EchoPlay". Schedule rows depend only on the
// model, whatever the index. Program rows at or past the model's program count are not carried.
bool IsCarried(const FieldRow& row, size_t index, uint8_t modelCode) {
  const bool multiMode = UsesMultiModeLayout(modelCode);
  if (row.carriers & kScheduleModels) {
    return !multiMode && HasSchedulePart(modelCode);
  }
  if (!(row.carriers & (multiMode ? kMultiMode : kTerrestrial))) {
    return false;
  }
  return OwnerOf(row) != Owner::kProgram || index < static_cast<size_t>(ProgramCountOf(modelCode));
}

// ConfigFieldName reads only the name and owner, so the other members given here go unused.
std::string FullName(const FieldRow& row, size_t index) {
  return ConfigFieldName({row.name, OwnerOf(row), ConfigFieldKind::kNumber, 0, 0}, index);
}

ConfigFieldValue ValueOf(const DeviceConfig& config, const FieldRow& row, size_t index) {
  return WithField(config, row, index, [&](const auto& field) {
    return ConfigFieldValue{FullName(row, index), KindOf(field), Format(field, row)};
  });
}

// row points into the static kRows, so it stays valid after Locate returns.
struct Located {
  const FieldRow* row;
  size_t index;
};

// "Programs[1].Lcn" → the Lcn row and index 1; nullopt for a name no row answers to.
std::optional<Located> Locate(std::string_view name) {
  struct Group {
    std::string_view prefix;
    Owner owner;
    size_t entries;
  };
  static constexpr Group kGroups[] = {{"Programs[", Owner::kProgram, kMaxPrograms},
                                      {"Schedule[", Owner::kSchedule, kMaxScheduleEntries}};
  // Device names have no prefix and keep index 0.
  Owner owner = Owner::kDevice;
  size_t index = 0;
  for (const auto& group : kGroups) {
    if (!name.starts_with(group.prefix)) {
      continue;
    }
    name.remove_prefix(group.prefix.size());
    // Example: "Programs[1].Lcn" leaves "1].Lcn", parses 1, checks for "]." and leaves "Lcn".
    // "Programs[x].Lcn" fails at from_chars.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    name.remove_prefix(static_cast<size_t>(end - name.data()));
    // The bound is kMaxPrograms or kMaxScheduleEntries, not the model's count, so a name can
    // locate a field the model does not carry.
    if (error != std::errc() || index >= group.entries || !name.starts_with("].")) {
      return std::nullopt;
    }
    name.remove_prefix(2);
    owner = group.owner;
    break;
  }
  // The owner must match too. A bare "Name" finds no device row and gives nullopt, while
  // "Programs[0].Name" finds the program row.
  for (const auto& row : kRows) {
    if (row.name == name && OwnerOf(row) == owner) {
      return Located{&row, index};
    }
  }
  return std::nullopt;
}

// The field is returned only when its declared type is exactly Held. "Schedule[0].StartDate", a
// uint32_t, and "Mac" both give nullptr for int32_t.
template <typename Held>
Held* FieldOfType(DeviceConfig& config, std::string_view name) {
  const auto located = Locate(name);
  if (!located) {
    return nullptr;
  }
  return WithField(config, *located->row, located->index, [](auto& field) -> Held* {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, Held>) {
      return &field;
    } else {
      return nullptr;
    }
  });
}

}  // namespace

int32_t* ConfigFieldNumber(DeviceConfig& config, std::string_view name) {
  return FieldOfType<int32_t>(config, name);
}

std::string* ConfigFieldText(DeviceConfig& config, std::string_view name) {
  return FieldOfType<std::string>(config, name);
}

std::vector<ConfigFieldRow> ConfigFieldRows() {
  // A default DeviceConfig lets WithField reach each member only to learn its type. That reads
  // index 0 of Programs and of Schedule.
  static const DeviceConfig kAny;
  std::vector<ConfigFieldRow> rows;
  for (const FieldRow& row : kRows) {
    const ConfigFieldKind kind =
        WithField(kAny, row, 0, [](const auto& field) { return KindOf(field); });
    rows.push_back({row.name, OwnerOf(row), kind, row.wireBytes, row.limit});
  }
  return rows;
}

std::string ConfigFieldName(const ConfigFieldRow& row, size_t index) {
  // The owner picks the prefix; device fields ignore index.
  switch (row.owner) {
    case Owner::kProgram:
      return "Programs[" + std::to_string(index) + "]." + std::string(row.name);
    case Owner::kSchedule:
      return "Schedule[" + std::to_string(index) + "]." + std::string(row.name);
    case Owner::kDevice:
      break;
  }
  return std::string(row.name);
}

std::vector<ConfigFieldValue> ListConfigFields(const DeviceConfig& config, uint8_t modelCode) {
  std::vector<ConfigFieldValue> fields;
  const auto end = std::end(kRows);
  // Rows fall into maximal runs of one owner. The program rows after HdLcn come out as all of
  // Programs[0], then all of Programs[1], before device rows resume at EchoAfterTsId. So the
  // output keeps the declared order and keeps each program's or entry's fields together.
  for (auto run = std::begin(kRows); run != end;) {
    const Owner owner = OwnerOf(*run);
    const auto runEnd =
        std::find_if(run, end, [&](const FieldRow& row) { return OwnerOf(row) != owner; });
    for (size_t index = 0; index < EntriesOf(owner, config, modelCode); ++index) {
      for (auto row = run; row != runEnd; ++row) {
        if (IsCarried(*row, index, modelCode)) {
          fields.push_back(ValueOf(config, *row, index));
        }
      }
    }
    run = runEnd;
  }
  return fields;
}

std::optional<ConfigFieldValue> GetConfigField(const DeviceConfig& config, std::string_view name) {
  const auto located = Locate(name);
  if (!located) {
    return std::nullopt;
  }
  // No model or ScheduleCount check is made, so "Schedule[9].Action" reads even when ScheduleCount
  // is lower.
  return ValueOf(config, *located->row, located->index);
}

bool IsConfigFieldCarried(std::string_view name, uint8_t modelCode) {
  const auto located = Locate(name);
  return located && IsCarried(*located->row, located->index, modelCode);
}

SetFieldResult SetConfigField(DeviceConfig& config, uint8_t modelCode, std::string_view name,
                              std::string_view value) {
  // An unknown name is reported before the carrier check. Each Assign overload writes the field
  // only after the value passes its checks.
  const auto located = Locate(name);
  if (!located) {
    return SetFieldResult::kUnknownName;
  }
  if (!IsCarried(*located->row, located->index, modelCode)) {
    return SetFieldResult::kNotCarried;
  }
  return WithField(config, *located->row, located->index,
                   [&](auto& field) { return Assign(field, value, *located->row); });
}
