/*
 * Turns a DeviceConfig into printable form. ListConfigFields supplies the model's fields as name
 * and value strings, and each call builds one FieldPrinter that prints every field. The printer
 * uses the model's field catalogue to put a value in the page's words, or with raw gives the
 * record's value as it is. ConfigToJson nests indexed names into arrays of objects, ConfigToText
 * writes one line per field, and PrintConfig picks between them for stdout.
 */
#include "cli/ConfigOutput.h"

#include <regex>

#include "cli/CliOutput.h"
#include "page/FieldWords.h"

FieldPrinter::FieldPrinter(uint8_t modelCode, bool raw)
    : m_catalogue(raw ? std::vector<CatalogueField>{} : FieldCatalogueOf(modelCode)), m_raw(raw) {}

std::string FieldPrinter::Text(const ConfigFieldValue& field, std::string_view fullName) const {
  const CatalogueField* entry =
      m_raw ? nullptr : FindCatalogueField(m_catalogue, fullName.empty() ? field.name : fullName);
  return entry != nullptr ? ValueInWords(*entry, field.value) : field.value;
}

nlohmann::json FieldPrinter::Json(const ConfigFieldValue& field, std::string_view fullName) const {
  if (m_raw) {
    return RawFieldJson(field);
  }
  return {{"value", RawFieldJson(field)}, {"text", Text(field, fullName)}};
}

nlohmann::json RawFieldJson(const ConfigFieldValue& field) {
  if (field.kind == ConfigFieldKind::kNumber) {
    // A number field's string is parsed to a 64-bit integer so that the JSON holds a number, not
    // text.
    return std::stoll(field.value);
  }
  return field.value;
}

nlohmann::json ConfigToJson(const DeviceConfig& config, uint8_t modelCode, bool raw) {
  // A name such as "Programs[1].Name" splits into array, index and member and lands at
  // out["Programs"][1]["Name"]; nlohmann fills any skipped array slots with null.
  static const std::regex kIndexed(R"((\w+)\[(\d+)\]\.(\w+))");
  const FieldPrinter printer(modelCode, raw);
  nlohmann::json out = nlohmann::json::object();
  for (const auto& field : ListConfigFields(config, modelCode)) {
    std::smatch m;
    if (std::regex_match(field.name, m, kIndexed)) {
      out[m[1].str()][std::stoul(m[2].str())][m[3].str()] = printer.Json(field);
    } else {
      out[field.name] = printer.Json(field);
    }
  }
  return out;
}

std::string ConfigToText(const DeviceConfig& config, uint8_t modelCode, bool raw) {
  const FieldPrinter printer(modelCode, raw);
  std::string text;
  for (const auto& field : ListConfigFields(config, modelCode)) {
    text += field.name + " = " + printer.Text(field) + "\n";
  }
  return text;
}

void PrintConfig(const DeviceConfig& config, uint8_t modelCode, bool json, bool raw) {
  if (json) {
    Out() << ConfigToJson(config, modelCode, raw).dump(2) << std::endl;
  } else {
    Out() << ConfigToText(config, modelCode, raw) << std::flush;
  }
}
