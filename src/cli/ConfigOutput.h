#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "config/record/ConfigFields.h"
#include "config/record/DeviceConfig.h"

// One field's value: a number as a number, a text or the MAC as a string.
nlohmann::json ConfigFieldJson(const ConfigFieldValue& field);

// Every field the model carries, by its DeviceConfig name: "Programs" and "Schedule" as
// arrays, numbers as numbers, texts and the MAC as strings.
nlohmann::json ConfigToJson(const DeviceConfig& config, uint8_t modelCode);

// The same fields as "Name = value" lines.
std::string ConfigToText(const DeviceConfig& config, uint8_t modelCode);

// Prints the configuration in the chosen form on stdout.
void PrintConfig(const DeviceConfig& config, uint8_t modelCode, bool json);
