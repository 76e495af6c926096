#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/DeviceConfig.h"

// One row per field the settings page shows: the record's name for it, the control that shows
// it and what the page lets it hold. The exchange, the page's value checks and the field
// catalogue are all read from these rows. A field's bytes (width, which records carry it, its
// member) stay in the record's own field table, below the page; the two halves meet by name,
// through the record's accessors, and a test holds that every row here names a field there.

enum class PageControlRole {
  kList,        // the index of the selected item
  kTrackBar,    // the position
  kEdit,        // an integer or a text
  kModeRadios,  // kModeRadios, one per output mode
  kCheckBox,    // 0 or 1
  kOther,       // a control of its own the exchange does not fill
};

enum class PageRule {
  kNone,
  kListItems,  // an index of the list's items
  kLevel,      // 0 to the model's highest attenuation
  kRange,      // low to high
  kLength,     // at most high characters
};

struct FieldDescriptor {
  std::string_view name;  // as the record's field table names it: "Programs[1].Lcn"
  PageControlRole role;
  int id;  // the control; the first of the MAC address's edits; 0 for the mode radios
  PageRule rule = PageRule::kNone;
  int32_t low = 0;
  int32_t high = 0;
  bool address = false;  // a text the page holds as a dotted address
};

// The rows in the exchange's order: the lists, the track bar, the edits, then the mode radios,
// the check boxes and the other controls.
std::span<const FieldDescriptor> FieldDescriptors();

// The row of a field by its full name; nullptr for a field the page does not show.
const FieldDescriptor* FindFieldDescriptor(std::string_view name);

// The rows of one role, in their order.
std::vector<FieldDescriptor> FieldDescriptorsOf(PageControlRole role);

// The field a row stands for in config: an integer, or (nullptr) not one.
int32_t* DescribedNumber(const FieldDescriptor& row, DeviceConfig& config);
// The text a row stands for in config, nullptr when the field is not a text.
std::string* DescribedText(const FieldDescriptor& row, DeviceConfig& config);

// The mode radios in the page's order, each with the mode it selects.
struct ModeRadio {
  int id;
  int32_t mode;
};
std::span<const ModeRadio> ModeRadios();
