/*
 * Compares two configurations read in one model's layout. Split lists each side's carried fields
 * and sets schedule entries apart under their index. DiffFields reports plain fields by name.
 * DiffEntries first cancels entries whose contents match on both sides, then pairs the rest in
 * index order. DifferenceSideText renders one side of a result.
 */
#include "record/ConfigDiff.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr std::string_view kSchedulePrefix = "Schedule[";

struct Sides {
  std::vector<ConfigFieldValue> fields;
  // Entry index -> its fields, names without the entry's prefix.
  std::map<size_t, std::vector<ConfigFieldValue>> entries;
};

// Relies on ListConfigFields naming entry fields "Schedule[n].Name". For example,
// "Schedule[2].Action" goes to entries[2] as "Action", since stoul stops at the ']'.
Sides Split(const DeviceConfig& config, uint8_t modelCode) {
  Sides sides;
  for (ConfigFieldValue& field : ListConfigFields(config, modelCode)) {
    if (!field.name.starts_with(kSchedulePrefix)) {
      sides.fields.push_back(std::move(field));
      continue;
    }
    const size_t close = field.name.find("].");
    const size_t index = std::stoul(field.name.substr(kSchedulePrefix.size()));
    field.name = field.name.substr(close + 2);
    sides.entries[index].push_back(std::move(field));
  }
  return sides;
}

// The comparison goes by position as well as by name and value. Both sides come from the same row
// table, so an entry's fields line up in the same order.
bool SameValues(const std::vector<ConfigFieldValue>& a, const std::vector<ConfigFieldValue>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].name != b[k].name || a[k].value != b[k].value) {
      return false;
    }
  }
  return true;
}

std::string EntryName(size_t index) {
  return std::string(kSchedulePrefix) + std::to_string(index) + "]";
}

std::optional<ConfigFieldValue> Named(const std::vector<ConfigFieldValue>& fields,
                                      const std::string& name) {
  for (const auto& field : fields) {
    if (field.name == name) {
      return field;
    }
  }
  return std::nullopt;
}

// A field found only in a gets an empty b side. The second loop adds the fields that only b holds.
void DiffFields(const Sides& a, const Sides& b, std::vector<ConfigDifference>& out) {
  for (const auto& field : a.fields) {
    const auto other = Named(b.fields, field.name);
    if (!other || other->value != field.value) {
      out.push_back(
          {field.name, {field}, other ? std::vector{*other} : std::vector<ConfigFieldValue>{}});
    }
  }
  for (const auto& field : b.fields) {
    if (!Named(a.fields, field.name)) {
      out.push_back({field.name, {}, {field}});
    }
  }
}

// The sides are taken by value because matched entries are erased from both maps. Example: a holds
// X, Y, Z at 0, 1, 2 and b holds X, Z at 0, 1. X and Z cancel, leaving Schedule[1] with Y against
// nothing.
void DiffEntries(Sides a, Sides b, std::vector<ConfigDifference>& out) {
  for (auto left = a.entries.begin(); left != a.entries.end();) {
    // The first equal entry in b is taken, so duplicates cancel one for one.
    auto same = std::find_if(b.entries.begin(), b.entries.end(), [&](const auto& right) {
      return SameValues(left->second, right.second);
    });
    if (same != b.entries.end()) {
      b.entries.erase(same);
      left = a.entries.erase(left);
    } else {
      ++left;
    }
  }
  auto left = a.entries.begin();
  auto right = b.entries.begin();
  // Leftovers are paired by rank, not by index. A pair is named after its a side's index.
  while (left != a.entries.end() || right != b.entries.end()) {
    if (left != a.entries.end() && right != b.entries.end()) {
      out.push_back({EntryName(left->first), left->second, right->second, true});
      ++left;
      ++right;
    } else if (left != a.entries.end()) {
      out.push_back({EntryName(left->first), left->second, {}, true});
      ++left;
    } else {
      out.push_back({EntryName(right->first), {}, right->second, true});
      ++right;
    }
  }
}

}  // namespace

std::vector<ConfigDifference> DiffConfigs(const DeviceConfig& a, const DeviceConfig& b,
                                          uint8_t modelCode) {
  Sides left = Split(a, modelCode);
  Sides right = Split(b, modelCode);
  std::vector<ConfigDifference> out;
  DiffFields(left, right, out);
  DiffEntries(std::move(left), std::move(right), out);
  return out;
}

std::string DifferenceSideText(const ConfigDifference& difference,
                               const std::vector<ConfigFieldValue>& side) {
  if (side.empty()) {
    return "(none)";
  }
  // A plain field has exactly one value a side, so its text is that value alone.
  if (!difference.entry) {
    return side.front().value;
  }
  std::string text;
  for (const auto& field : side) {
    // Pairs are joined by single spaces, e.g. "Action=1 FileName=x".
    text += (text.empty() ? "" : " ") + field.name + "=" + field.value;
  }
  return text;
}
