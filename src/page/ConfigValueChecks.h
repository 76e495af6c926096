#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/AddedTexts.h"
#include "record/DeviceConfig.h"

// What the settings page lets each field hold, without a window: the range and length checks
// of the page's exchange, and the items of its lists, the track bar's range and the values of
// its radios and check boxes. The page, configuration files and the command line judge a
// value by these same rules.

// A value the page would not take: the field's DeviceConfig name ("Programs[0].PmtPid") and
// the page's own warning for it.
struct ValueOutsidePage {
  std::string field;
  std::string warning;
};

// "Enter an integer between %1 and %2." with the bounds, in languageIndex.
std::string RangeWarning(int low, int high, int languageIndex = kCommandLineLanguage);
// "Enter no more than %1 characters." with the limit, in languageIndex.
std::string LengthWarning(int limit, int languageIndex = kCommandLineLanguage);

// The exchange's range checks, then its length checks, in their order: the first that fails.
// Program B's fields, the symbol rate, port, TTL, HD LCN and the indexes are not checked here.
// The warning is in languageIndex.
std::optional<ValueOutsidePage> FirstExchangeCheckFailure(const DeviceConfig& config,
                                                          int languageIndex = kCommandLineLanguage);

// Every rule of the page for the fields the model's record carries, in the exchange's order
// (lists, track bar, range and length checks) and then the radios and check boxes: the
// first value outside them, its warning in English. A list allows the indexes of its items; the
// track bar 0 to the model's highest level; a check box 0 or 1; the mode radios 0 to 2.
std::optional<ValueOutsidePage> FirstValueOutsidePage(const DeviceConfig& config,
                                                      uint8_t modelCode);

// The same for one field by its DeviceConfig name: nullopt when its value is allowed or the
// page has no rule for it on this model.
std::optional<ValueOutsidePage> FieldOutsidePage(const DeviceConfig& config, uint8_t modelCode,
                                                 std::string_view name);

// The field names of every rule above, for any model.
std::vector<std::string_view> PageRuleNames();

// The bounds of a field's rule on this model: a number from low to high or, for a length
// rule, a text of at most high characters; nullopt when the page has no rule for it.
struct PageRuleBounds {
  int32_t low;
  int32_t high;
  bool length;
};
std::optional<PageRuleBounds> PageRuleBoundsOf(std::string_view name, uint8_t modelCode);

// The page's warning for a field's rule on this model, for a value too large even to be
// held, in languageIndex; nullopt when the page has no rule for it.
std::optional<std::string> PageRuleWarning(std::string_view name, uint8_t modelCode,
                                           int languageIndex = kCommandLineLanguage);
