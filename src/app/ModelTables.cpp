/*
 * Looks model codes up in two fixed tables by linear scan: the name table reports an unknown code
 * through notices, and the family table falls back to "FWNONE" without a message.
 */
#include "app/ModelTables.h"

#include <array>

namespace {

struct ModelEntry {
  uint8_t code;
  const char* name;
};

constexpr std::array<ModelEntry, 15> kModelNames = {{
    {121, "PX-91"},
    {128, "PX-32"},
    {131, "PX-33"},
    {132, "PX-14"},
    {133, "PX-35"},
    {134, "PX-47"},
    {135, "PX-58"},
    {136, "PX-69"},
    {137, "PX-73"},
    {138, "PX-84"},
    {139, "PX-86"},
    {140, "PX-12"},
    {141, "PX-95"},
    {142, "PX-21"},
    {143, "PX-97"},
}};

constexpr std::array<ModelEntry, 3> kHardwareFamilies = {{
    {128, "FWKIT-A"},
    {131, "FWKIT-B"},
    {142, "FWKIT-C"},
}};

// Gives the first entry whose code matches, or nullptr; neither table holds a code twice.
template <size_t N>
const ModelEntry* Find(const std::array<ModelEntry, N>& table, uint8_t modelCode) {
  for (const auto& entry : table) {
    if (entry.code == modelCode) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

std::string ModelName(uint8_t modelCode, Notices& notices) {
  if (const ModelEntry* entry = Find(kModelNames, modelCode)) {
    return entry->name;
  }
  // For example, code 120 is not listed, so the message is shown and the caller gets an empty
  // name.
  notices.MessageBox("UNDEFINED VALUE", "ERROR");
  return {};
}

std::string HardwareFamilyName(uint8_t modelCode) {
  const ModelEntry* entry = Find(kHardwareFamilies, modelCode);
  return entry != nullptr ? entry->name : "FWNONE";
}
