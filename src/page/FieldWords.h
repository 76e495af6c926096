#pragma once

#include <string>
#include <string_view>

#include "page/FieldCatalogue.h"

// A field's value in the page's words and back, for a shell user who knows the page: a
// list's item text, on or off, a date as 2026/12/18, a time as 07:30, the weekday letters,
// the level with its dB. Values are the texts of the record's field table ("2", "My net",
// "00:1a:2b:3c:4d:5e").

// The value as the page shows it, its outer spaces dropped; a number the page has no words
// for (an index its list lacks, a date off the calendar) stays the number.
std::string ValueInWords(const CatalogueField& field, const std::string& value);

// What was typed, in the record table's form: an item's text in any case and with or without
// its spaces, on/off, a date with "/" or "-", a time, weekday letters or names, a number with or
// without its unit, a MAC with ":" or "-"; a plain number and any text pass as they are.
// refusal, when set, says why it is none of them and lists the valid items.
struct TypedFieldValue {
  std::string value;
  std::string refusal;
};
TypedFieldValue ValueFromWords(const CatalogueField& field, std::string_view typed);

// The field's values for a reader: "\"6 Mhz\" (0), \"7 Mhz\" (1), \"8 Mhz\" (2)",
// "0 to 65535", "at most 32 characters", "2026/12/18", "07:30", the weekdays' typed forms.
std::string AllowedValuesText(const CatalogueField& field);
