#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/DeviceConfig.h"

// Every field of a configuration by its name in DeviceConfig, as text, for tools that print
// and change single fields. Names: "FrequencyKHz", "Programs[1].Name", "Mac",
// "Schedule[3].StartDate". Numbers are shown and taken as unsigned decimals within their
// wire width (a held -1 in a one-byte field shows as 255, the byte the record carries);
// "Mac" is six hex pairs joined by ":"; texts are taken as given.

enum class ConfigFieldKind { kNumber, kText, kMac };

struct ConfigFieldValue {
  std::string name;
  ConfigFieldKind kind;
  std::string value;
};

enum class SetFieldResult {
  kOk,
  kUnknownName,
  kNotCarried,  // the model's record does not carry this field (or this program)
  kBadValue,    // not a decimal number, not six hex pairs, or a text with a zero character
  kOutOfRange,  // beyond the field's wire width, or ScheduleCount above 10
};

// The fields the model's record carries, in declared order; schedule entries up to
// ScheduleCount.
std::vector<ConfigFieldValue> ListConfigFields(const DeviceConfig& config, uint8_t modelCode);

// Any field by name, whichever model carries it; nullopt for an unknown name.
std::optional<ConfigFieldValue> GetConfigField(const DeviceConfig& config, std::string_view name);

// Whether the model's record carries the named field; false for an unknown name.
bool IsConfigFieldCarried(std::string_view name, uint8_t modelCode);

// The rows of the field table, for a catalogue of the fields: a row of a program or a schedule
// entry stands for that field of each of them.
enum class ConfigFieldOwner { kDevice, kProgram, kSchedule };
struct ConfigFieldRow {
  std::string_view name;  // within its owner: "Lcn", not "Programs[0].Lcn"
  ConfigFieldOwner owner;
  ConfigFieldKind kind;
  unsigned wireBytes;  // 0 for texts and the MAC address
  uint32_t limit;      // a bound tighter than the wire width, 0 for none
};
std::vector<ConfigFieldRow> ConfigFieldRows();

// The full name of a row's field in one program or entry: "Programs[1].Lcn".
std::string ConfigFieldName(const ConfigFieldRow& row, size_t index);

// The field a name stands for in config, for code that moves values to and from it: nullptr for
// an unknown name and for a field that is not a 32-bit integer (or not a text).
int32_t* ConfigFieldNumber(DeviceConfig& config, std::string_view name);
std::string* ConfigFieldText(DeviceConfig& config, std::string_view name);

// Changes one field; on any result but kOk the configuration is unchanged.
SetFieldResult SetConfigField(DeviceConfig& config, uint8_t modelCode, std::string_view name,
                              std::string_view value);
