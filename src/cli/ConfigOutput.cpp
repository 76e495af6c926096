#include "cli/ConfigOutput.h"

#include <regex>

#include "cli/CliOutput.h"
#include "config/record/ConfigFields.h"

nlohmann::json ConfigFieldJson(const ConfigFieldValue& field) {
  if (field.kind == ConfigFieldKind::kNumber) {
    return std::stoll(field.value);
  }
  return field.value;
}

nlohmann::json ConfigToJson(const DeviceConfig& config, uint8_t modelCode) {
  static const std::regex kIndexed(R"((\w+)\[(\d+)\]\.(\w+))");
  nlohmann::json out = nlohmann::json::object();
  for (const auto& field : ListConfigFields(config, modelCode)) {
    std::smatch m;
    if (std::regex_match(field.name, m, kIndexed)) {
      out[m[1].str()][std::stoul(m[2].str())][m[3].str()] = ConfigFieldJson(field);
    } else {
      out[field.name] = ConfigFieldJson(field);
    }
  }
  return out;
}

std::string ConfigToText(const DeviceConfig& config, uint8_t modelCode) {
  std::string text;
  for (const auto& field : ListConfigFields(config, modelCode)) {
    text += field.name + " = " + field.value + "\n";
  }
  return text;
}

void PrintConfig(const DeviceConfig& config, uint8_t modelCode, bool json) {
  if (json) {
    Out() << ConfigToJson(config, modelCode).dump(2) << std::endl;
  } else {
    Out() << ConfigToText(config, modelCode) << std::flush;
  }
}
