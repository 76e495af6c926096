#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "page/FieldCatalogue.h"
#include "record/ConfigFields.h"
#include "record/DeviceConfig.h"

// How a model's field values are printed: in the settings page's words ("8 Mhz",
// "2026/12/18", "on"), or with raw the record's numbers as they are. In JSON a field in words
// is {"value": <as raw prints it>, "text": "<as the page shows it>"}; raw JSON prints the
// value alone.
class FieldPrinter {
 public:
  FieldPrinter(uint8_t modelCode, bool raw);

  // The field's value; fullName when the field is named without its entry ("StartDate").
  std::string Text(const ConfigFieldValue& field, std::string_view fullName = {}) const;
  nlohmann::json Json(const ConfigFieldValue& field, std::string_view fullName = {}) const;

 private:
  std::vector<CatalogueField> m_catalogue;
  bool m_raw;
};

// One field's value as the record holds it: a number as a number, a text or the MAC as a
// string.
nlohmann::json RawFieldJson(const ConfigFieldValue& field);

// Every field the model carries, by its DeviceConfig name: "Programs" and "Schedule" as
// arrays, each field as FieldPrinter prints it.
nlohmann::json ConfigToJson(const DeviceConfig& config, uint8_t modelCode, bool raw);

// The same fields as "Name = value" lines.
std::string ConfigToText(const DeviceConfig& config, uint8_t modelCode, bool raw);

// Prints the configuration in the chosen form on stdout.
void PrintConfig(const DeviceConfig& config, uint8_t modelCode, bool json, bool raw);
