/*
 * Holds the page's value rules and judges a DeviceConfig against them. Each Rule pairs a field
 * name and accessor with an inclusive integer range or a text length. AllPageRules assembles, in
 * this order, list-index ranges sized from each list control's items, the model's attenuation
 * limit, the fixed exchange checks and the choice ranges. PageRulesOf then drops the rules whose
 * field the model's record does not carry. FirstFailure walks a rule list in order and reports the
 * first failing field with a warning in the given language; the public functions are thin views
 * over these lists.
 */
#include "config/page/ConfigValueChecks.h"

#include <iterator>
#include <vector>

#include "config/page/PageLayout.h"
#include "config/record/ConfigFields.h"
#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/ModelTable.h"
#include "platform/Utf16.h"

namespace {

using IntField = int32_t& (*)(DeviceConfig&);
using TextField = std::string& (*)(DeviceConfig&);

// Each name is matched by IsConfigFieldCarried in PageRulesOf and by the name-based queries, so
// the rule built from an entry is dropped when its name is not in the model's field list.
const ExchangeListField kLists[] = {
    {1017, "IpProtocol", [](DeviceConfig& c) -> int32_t& { return c.IpProtocol; }},
    {1068, "DefaultCountry", [](DeviceConfig& c) -> int32_t& { return c.DefaultCountry; }},
    {1010, "TransmissionMode", [](DeviceConfig& c) -> int32_t& { return c.TransmissionMode; }},
    {1011, "Constellation", [](DeviceConfig& c) -> int32_t& { return c.Constellation; }},
    {1016, "CableQam", [](DeviceConfig& c) -> int32_t& { return c.CableQam; }},
    {1012, "Bandwidth", [](DeviceConfig& c) -> int32_t& { return c.Bandwidth; }},
    {1013, "CodeRate", [](DeviceConfig& c) -> int32_t& { return c.CodeRate; }},
    {1014, "GuardInterval", [](DeviceConfig& c) -> int32_t& { return c.GuardInterval; }},
    {1025, "Programs[0].AudioBitRate",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioBitRate; }},
    {1154, "Programs[1].AudioBitRate",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioBitRate; }},
    {1028, "VideoSource", [](DeviceConfig& c) -> int32_t& { return c.VideoSource; }},
    {1029, "AudioSource", [](DeviceConfig& c) -> int32_t& { return c.AudioSource; }},
    {1104, "Programs[0].AudioCodec",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioCodec; }},
    {1169, "Programs[1].AudioCodec",
     [](DeviceConfig& c) -> int32_t& { return c.Programs[1].AudioCodec; }},
    {1107, "VideoCodec", [](DeviceConfig& c) -> int32_t& { return c.VideoCodec; }},
    {1031, "LcnType", [](DeviceConfig& c) -> int32_t& { return c.LcnType; }},
    {1032, "HdmiPcmVolume", [](DeviceConfig& c) -> int32_t& { return c.HdmiPcmVolume; }},
    {1097, "HardwareType", [](DeviceConfig& c) -> int32_t& { return c.HardwareType; }},
    {1100, "H264Profile", [](DeviceConfig& c) -> int32_t& { return c.H264Profile; }},
    {1140, "IrFrequency", [](DeviceConfig& c) -> int32_t& { return c.IrFrequency; }},
};

// A number within low..high, or (number null) a text of at most `high` characters.
struct Rule {
  // Matched against the model's carried fields and against the name given to the queries.
  std::string_view name;
  IntField number;
  TextField text;
  // Length rules keep 0 here and never read it.
  int32_t low;
  // For a length rule, this is the limit in UTF-16 code units.
  int32_t high;

  // Takes the config by non-const reference only because the accessors return writable references;
  // nothing is changed.
  bool Allows(DeviceConfig& config) const {
    if (!number) {
      // Example: a network name of 33 units, judged against a high of 32, fails.
      return Utf8ToUtf16(text(config)).size() <= static_cast<size_t>(high);
    }
    const int32_t value = number(config);
    return value >= low && value <= high;
  }
  std::string Warning(int languageIndex) const {
    return number ? RangeWarning(low, high, languageIndex) : LengthWarning(high, languageIndex);
  }
};

// Builds a number rule; the text accessor stays null.
Rule Range(std::string_view name, IntField field, int32_t low, int32_t high) {
  return {name, field, nullptr, low, high};
}
// Builds a text rule: low is 0 and the limit goes into high, which is where Allows and Warning
// read it.
Rule Length(std::string_view name, TextField field, int32_t limit) {
  return {name, nullptr, field, 0, limit};
}

// Judged in this order. FirstExchangeCheckFailure uses these rules alone, with no model filter.
const Rule kExchangeChecks[] = {
    Range(
        "FrequencyKHz", [](DeviceConfig& c) -> int32_t& { return c.FrequencyKHz; }, 47000, 862000),
    Range(
        "TsId", [](DeviceConfig& c) -> int32_t& { return c.TsId; }, 0, 65535),
    Range(
        "Version", [](DeviceConfig& c) -> int32_t& { return c.Version; }, 0, 31),
    Range(
        "OriginalNetworkId", [](DeviceConfig& c) -> int32_t& { return c.OriginalNetworkId; }, 0,
        65535),
    Range(
        "NetworkId", [](DeviceConfig& c) -> int32_t& { return c.NetworkId; }, 0, 65535),
    Range(
        "Programs[0].ServiceId",
        [](DeviceConfig& c) -> int32_t& { return c.Programs[0].ServiceId; }, 0, 65535),
    Range(
        "Programs[0].Lcn", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].Lcn; }, 0, 65535),
    Range(
        "Programs[0].PmtPid", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].PmtPid; }, 32,
        8190),
    Range(
        "Programs[0].VideoPid", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoPid; },
        0, 8190),
    Range(
        "Programs[0].VideoKbps",
        [](DeviceConfig& c) -> int32_t& { return c.Programs[0].VideoKbps; }, 500, 15000),
    Range(
        "Programs[0].AudioPid", [](DeviceConfig& c) -> int32_t& { return c.Programs[0].AudioPid; },
        32, 8190),
    Length(
        "NetworkName", [](DeviceConfig& c) -> std::string& { return c.NetworkName; }, 32),
    Length(
        "Programs[0].Name", [](DeviceConfig& c) -> std::string& { return c.Programs[0].Name; }, 32),
    Length(
        "Reference", [](DeviceConfig& c) -> std::string& { return c.Reference; }, 13),
    Length(
        "Programs[0].EitName",
        [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitName; }, 40),
    Length(
        "Programs[0].EitText",
        [](DeviceConfig& c) -> std::string& { return c.Programs[0].EitText; }, 100),
};

// A check box shows any value but 0 as ticked and is taken back as 1; the radios show 0, 1
// and 2 only.
const Rule kChoices[] = {
    Range(
        "Mode", [](DeviceConfig& c) -> int32_t& { return c.Mode; }, kOutputIp, kOutputDvbC),
    Range(
        "StrictCbr", [](DeviceConfig& c) -> int32_t& { return c.StrictCbr; }, 0, 1),
    Range(
        "AllowVbr", [](DeviceConfig& c) -> int32_t& { return c.AllowVbr; }, 0, 1),
    Range(
        "Dhcp", [](DeviceConfig& c) -> int32_t& { return c.Dhcp; }, 0, 1),
    Range(
        "PlayRecUsb", [](DeviceConfig& c) -> int32_t& { return c.PlayRecUsb; }, 0, 1),
};

// The highest valid index is one less than the list's item count, and every id in kLists has to
// name a control that FindPageControl finds. Example: a list of 4 items allows 0 to 3; an empty
// list gives -1, which no value satisfies.
int32_t HighestIndexOf(int listId) {
  return static_cast<int32_t>(FindPageControl(listId)->items.size()) - 1;
}

// Every rule of the page, for any model, in the order they are judged.
std::vector<Rule> AllPageRules(uint8_t modelCode) {
  std::vector<Rule> rules;
  for (const ExchangeListField& list : kLists) {
    rules.push_back(Range(list.name, list.field, 0, HighestIndexOf(list.id)));
  }
  // The attenuation bound depends on the model, so the rule list is built on each call.
  rules.push_back(Range(
      "LevelAttenuationDb", [](DeviceConfig& c) -> int32_t& { return c.LevelAttenuationDb; }, 0,
      LevelAttenuationMaxDb(modelCode)));
  rules.insert(rules.end(), std::begin(kExchangeChecks), std::end(kExchangeChecks));
  rules.insert(rules.end(), std::begin(kChoices), std::end(kChoices));
  return rules;
}

// Every rule of the page that applies to the model, in the order they are judged. A rule whose
// field the model's record does not carry is left out, so a misspelt name would silently turn
// its rule off: PageRuleNames lets a test catch that.
std::vector<Rule> PageRulesOf(uint8_t modelCode) {
  std::vector<Rule> rules = AllPageRules(modelCode);
  // Removes in place and keeps the judging order of the rules that remain.
  std::erase_if(rules,
                [&](const Rule& rule) { return !IsConfigFieldCarried(rule.name, modelCode); });
  return rules;
}

template <typename Rules>
std::optional<ValueOutsidePage> FirstFailure(const Rules& rules, const DeviceConfig& config,
                                             int languageIndex, std::string_view only = {}) {
  DeviceConfig judged = config;  // the field accessors give writable references
  for (const Rule& rule : rules) {
    // An empty only judges every rule; otherwise only rules with that name are judged. Either way,
    // the first failing rule wins.
    if ((only.empty() || rule.name == only) && !rule.Allows(judged)) {
      return ValueOutsidePage{std::string(rule.name), rule.Warning(languageIndex)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string RangeWarning(int low, int high, int languageIndex) {
  // Example: low 0 and high 31 put 0 and 31 into the %1 and %2 places of the chosen language's
  // sentence.
  return ReplacePlaceholder(
      ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kEnterIntegerBetween), "%1",
                         std::to_string(low)),
      "%2", std::to_string(high));
}

std::string LengthWarning(int limit, int languageIndex) {
  return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kEnterCharacters), "%1",
                            std::to_string(limit));
}

// A span over the namespace-scope table, valid for the life of the program.
std::span<const ExchangeListField> ExchangeLists() {
  return kLists;
}

std::optional<ValueOutsidePage> FirstExchangeCheckFailure(const DeviceConfig& config,
                                                          int languageIndex) {
  // Only the fixed exchange checks, whatever the model; list indexes, attenuation and choices are
  // not judged here.
  return FirstFailure(kExchangeChecks, config, languageIndex);
}

std::optional<ValueOutsidePage> FirstValueOutsidePage(const DeviceConfig& config,
                                                      uint8_t modelCode) {
  // Warnings here are in kCommandLineLanguage, not in the page's language.
  return FirstFailure(PageRulesOf(modelCode), config, kCommandLineLanguage);
}

std::optional<ValueOutsidePage> FieldOutsidePage(const DeviceConfig& config, uint8_t modelCode,
                                                 std::string_view name) {
  // An empty name reports nothing, instead of falling through to FirstFailure judging every rule.
  return name.empty() ? std::nullopt
                      : FirstFailure(PageRulesOf(modelCode), config, kCommandLineLanguage, name);
}

std::vector<std::string_view> PageRuleNames() {
  std::vector<std::string_view> names;
  // Model 0 is passed only to size the attenuation rule. The names come unfiltered from
  // AllPageRules, so every rule is listed whatever a model carries.
  for (const Rule& rule : AllPageRules(0)) {
    names.push_back(rule.name);
  }
  return names;
}

std::optional<PageRuleBounds> PageRuleBoundsOf(std::string_view name, uint8_t modelCode) {
  for (const Rule& rule : PageRulesOf(modelCode)) {
    if (rule.name == name) {
      // The third member is true for a length rule, whose limit is held in high.
      return PageRuleBounds{rule.low, rule.high, rule.number == nullptr};
    }
  }
  // Also empty when the model's record does not carry the field, since PageRulesOf has dropped its
  // rule.
  return std::nullopt;
}

std::optional<std::string> PageRuleWarning(std::string_view name, uint8_t modelCode,
                                           int languageIndex) {
  for (const Rule& rule : PageRulesOf(modelCode)) {
    if (rule.name == name) {
      // Returns the warning of the first rule with that name; the warning does not depend on any
      // config.
      return rule.Warning(languageIndex);
    }
  }
  return std::nullopt;
}
