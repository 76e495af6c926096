#include "page/ConfigValueChecks.h"

#include <vector>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/ModelTable.h"
#include "page/FieldDescriptors.h"
#include "page/PageLayout.h"
#include "platform/Utf16.h"
#include "record/ConfigFields.h"

namespace {

// A number within low..high, or (length) a text of at most `high` characters.
struct Rule {
  std::string_view name;
  int32_t low;
  int32_t high;
  bool length;

  bool Allows(DeviceConfig& config) const {
    if (length) {
      return Utf8ToUtf16(*ConfigFieldText(config, name)).size() <= static_cast<size_t>(high);
    }
    const int32_t value = *ConfigFieldNumber(config, name);
    return value >= low && value <= high;
  }
  std::string Warning(int languageIndex) const {
    return length ? LengthWarning(high, languageIndex) : RangeWarning(low, high, languageIndex);
  }
};

Rule RuleOf(const FieldDescriptor& row, uint8_t modelCode) {
  switch (row.rule) {
    case PageRule::kListItems:
      return {row.name, 0, static_cast<int32_t>(FindPageControl(row.id)->items.size()) - 1, false};
    case PageRule::kLevel:
      return {row.name, 0, LevelAttenuationMaxDb(modelCode), false};
    case PageRule::kLength:
      return {row.name, 0, row.high, true};
    case PageRule::kRange:
    case PageRule::kNone:
      break;
  }
  return {row.name, row.low, row.high, false};
}

bool IsChoice(const FieldDescriptor& row) {
  return row.role == PageControlRole::kModeRadios || row.role == PageControlRole::kCheckBox;
}

// The rows whose rules pass, in the table's order, appended to rules.
template <typename Passes>
void AddRules(std::vector<Rule>& rules, uint8_t modelCode, Passes&& passes) {
  for (const FieldDescriptor& row : FieldDescriptors()) {
    if (row.rule != PageRule::kNone && passes(row)) {
      rules.push_back(RuleOf(row, modelCode));
    }
  }
}

// The exchange's range checks of its edits, then its length checks.
std::vector<Rule> ExchangeChecks() {
  std::vector<Rule> rules;
  for (const PageRule kind : {PageRule::kRange, PageRule::kLength}) {
    AddRules(rules, 0, [&](const FieldDescriptor& row) {
      return row.role == PageControlRole::kEdit && row.rule == kind;
    });
  }
  return rules;
}

// Every rule of the page, for any model, in the order they are judged: the lists and the
// track bar, the exchange's checks, the radios and check boxes.
std::vector<Rule> AllPageRules(uint8_t modelCode) {
  std::vector<Rule> rules;
  AddRules(rules, modelCode, [](const FieldDescriptor& row) {
    return row.rule == PageRule::kListItems || row.rule == PageRule::kLevel;
  });
  const std::vector<Rule> checks = ExchangeChecks();
  rules.insert(rules.end(), checks.begin(), checks.end());
  AddRules(rules, modelCode, IsChoice);
  return rules;
}

// Every rule of the page that applies to the model, in the order they are judged. A rule whose
// field the model's record does not carry is left out, so a misspelt name would silently turn
// its rule off: PageRuleNames lets a test catch that.
std::vector<Rule> PageRulesOf(uint8_t modelCode) {
  std::vector<Rule> rules = AllPageRules(modelCode);
  std::erase_if(rules,
                [&](const Rule& rule) { return !IsConfigFieldCarried(rule.name, modelCode); });
  return rules;
}

template <typename Rules>
std::optional<ValueOutsidePage> FirstFailure(const Rules& rules, const DeviceConfig& config,
                                             int languageIndex, std::string_view only = {}) {
  DeviceConfig judged = config;  // the field accessors give writable references
  for (const Rule& rule : rules) {
    if ((only.empty() || rule.name == only) && !rule.Allows(judged)) {
      return ValueOutsidePage{std::string(rule.name), rule.Warning(languageIndex)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string RangeWarning(int low, int high, int languageIndex) {
  return ReplacePlaceholder(
      ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kEnterIntegerBetween), "%1",
                         std::to_string(low)),
      "%2", std::to_string(high));
}

std::string LengthWarning(int limit, int languageIndex) {
  return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kEnterCharacters), "%1",
                            std::to_string(limit));
}

std::optional<ValueOutsidePage> FirstExchangeCheckFailure(const DeviceConfig& config,
                                                          int languageIndex) {
  return FirstFailure(ExchangeChecks(), config, languageIndex);
}

std::optional<ValueOutsidePage> FirstValueOutsidePage(const DeviceConfig& config,
                                                      uint8_t modelCode) {
  return FirstFailure(PageRulesOf(modelCode), config, kCommandLineLanguage);
}

std::optional<ValueOutsidePage> FieldOutsidePage(const DeviceConfig& config, uint8_t modelCode,
                                                 std::string_view name) {
  return name.empty() ? std::nullopt
                      : FirstFailure(PageRulesOf(modelCode), config, kCommandLineLanguage, name);
}

std::vector<std::string_view> PageRuleNames() {
  std::vector<std::string_view> names;
  for (const Rule& rule : AllPageRules(0)) {
    names.push_back(rule.name);
  }
  return names;
}

std::optional<PageRuleBounds> PageRuleBoundsOf(std::string_view name, uint8_t modelCode) {
  for (const Rule& rule : PageRulesOf(modelCode)) {
    if (rule.name == name) {
      return PageRuleBounds{rule.low, rule.high, rule.length};
    }
  }
  return std::nullopt;
}

std::optional<std::string> PageRuleWarning(std::string_view name, uint8_t modelCode,
                                           int languageIndex) {
  for (const Rule& rule : PageRulesOf(modelCode)) {
    if (rule.name == name) {
      return rule.Warning(languageIndex);
    }
  }
  return std::nullopt;
}
