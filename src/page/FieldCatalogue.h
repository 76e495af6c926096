#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every field of the configuration record as the settings page presents it, without a
// window: its name as the command line writes it, its kind, what it may hold, the page's
// control and English caption for it, for the models whose record carries it. It is put
// together from the record's field table, the page's layout, exchange and rules, so that
// none of their facts is held twice.

enum class FieldKind {
  kInteger,      // low..high, with the unit the page shows after it, if any
  kText,         // at most high characters when the page limits it (high 0: no limit)
  kList,         // one of items
  kAddress,      // a dotted address, held as text
  kMac,          // six hex pairs
  kDate,         // year << 16 | month << 8 | day
  kMinuteOfDay,  // hour * 60 + minute
  kWeekdays,     // bit 6 Monday ... bit 0 Sunday
  kCheckBox,     // items off and on
};

// One choice of a list or check box: the number the record holds and the page's text.
struct FieldItem {
  int32_t value;
  std::string_view text;
};

struct CatalogueField {
  std::string name;  // "Bandwidth", "Programs[1].Lcn", "Schedule[n].StartDate"
  FieldKind kind = FieldKind::kInteger;
  int64_t low = 0;
  int64_t high = 0;
  std::string_view unit;  // "dB" for the level attenuation
  std::vector<FieldItem> items;
  int controlId = 0;  // 0: a byte the page does not show, only sends back
  std::string caption;
};

// The fields the model's record carries, in declared order; one entry stands for a field of
// every schedule entry.
std::vector<CatalogueField> FieldCatalogueOf(uint8_t modelCode);

// The entry of a field by its full name ("Programs[0].Lcn", "Schedule[3].StartDate") in a
// model's catalogue; nullptr when the model does not carry it.
const CatalogueField* FindCatalogueField(const std::vector<CatalogueField>& catalogue,
                                         std::string_view name);

// "integer", "text", "list", "address", "MAC", "date", "time", "weekdays", "check box".
std::string_view FieldKindName(FieldKind kind);

// Every field of every model, for a manual: a field whose entry is the same on several
// models is listed once with them all; one whose range differs by model (the level) once per
// range. In declared order.
struct ModelsField {
  CatalogueField field;
  std::vector<uint8_t> models;
};
std::vector<ModelsField> FieldCatalogueOfAllModels();

// "121, 128, 131 to 143".
std::string ModelCodesText(const std::vector<uint8_t>& models);
