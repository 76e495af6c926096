/*
 * Lists the fields a model's configuration page can set, for one model or for every model. Each
 * field becomes a JSON object or an aligned text line whose name column is as wide as the longest
 * name. With no model, the all-models catalogue is printed with the model codes each field applies
 * to. "box" connects and uses the box's model; any other operand must parse as a known model code.
 */
#include "cli/ConfigFieldsCommand.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/CliOutput.h"
#include "link/ModelTable.h"
#include "page/FieldCatalogue.h"
#include "page/FieldWords.h"

namespace {

nlohmann::json FieldJson(const CatalogueField& field) {
  nlohmann::json out = {{"name", field.name},
                        {"kind", FieldKindName(field.kind)},
                        {"values", AllowedValuesText(field)},
                        {"caption", field.caption}};
  // Only integer fields carry low and high bounds in the JSON; list items are added whenever the
  // field has any.
  if (field.kind == FieldKind::kInteger) {
    out["low"] = field.low;
    out["high"] = field.high;
  }
  if (!field.items.empty()) {
    out["items"] = nlohmann::json::array();
    for (const FieldItem& item : field.items) {
      out["items"].push_back({{"value", item.value}, {"text", item.text}});
    }
  }
  return out;
}

std::string FieldLine(const CatalogueField& field, size_t nameWidth) {
  std::string line = field.name;
  // Names are padded to the widest name plus two spaces, e.g. width 10 and "Lcn" gives "Lcn"
  // followed by 9 spaces. A name longer than the width is kept whole and still gets two spaces.
  line.resize(std::max(nameWidth, line.size()) + 2, ' ');
  std::string kind(FieldKindName(field.kind));
  // resize pads the kind to an 11-character column and cuts a longer kind name to 11.
  kind.resize(11, ' ');
  line += kind + AllowedValuesText(field);
  if (!field.caption.empty()) {
    line += "  \"" + field.caption + "\"";
  }
  return line;
}

// fieldOf maps an entry to its CatalogueField, so one routine serves both the per-model and the
// all-models lists.
template <typename Entries, typename FieldOf>
size_t WidestName(const Entries& entries, FieldOf fieldOf) {
  size_t width = 0;
  for (const auto& entry : entries) {
    width = std::max(width, fieldOf(entry).name.size());
  }
  return width;
}

void PrintModel(uint8_t model, bool json) {
  const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
  if (json) {
    nlohmann::json list = nlohmann::json::array();
    for (const CatalogueField& field : catalogue) {
      list.push_back(FieldJson(field));
    }
    Out() << list.dump(2) << std::endl;
    return;
  }
  const size_t width = WidestName(catalogue, [](const CatalogueField& f) { return f; });
  for (const CatalogueField& field : catalogue) {
    Out() << FieldLine(field, width) << '\n';
  }
  Out() << std::flush;
}

void PrintAllModels(bool json) {
  const std::vector<ModelsField> catalogue = FieldCatalogueOfAllModels();
  if (json) {
    nlohmann::json list = nlohmann::json::array();
    for (const ModelsField& entry : catalogue) {
      nlohmann::json field = FieldJson(entry.field);
      field["models"] = entry.models;
      list.push_back(field);
    }
    Out() << list.dump(2) << std::endl;
    return;
  }
  const size_t width = WidestName(catalogue, [](const ModelsField& m) { return m.field; });
  for (const ModelsField& entry : catalogue) {
    // A field whose model list equals KnownModelCodes() prints "all models" instead of the codes.
    const bool everyModel = entry.models == KnownModelCodes();
    Out() << FieldLine(entry.field, width) << "  "
          << (everyModel ? "all models" : "models " + ModelCodesText(entry.models)) << '\n';
  }
  Out() << std::flush;
}

std::optional<uint8_t> KnownCode(const std::string& text) {
  int code = 0;
  // The whole text must be one number from 0 to 255 naming a known model. For example, "12x"
  // leaves characters unread and is refused, and "300" fails the range check before narrowing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || code < 0 ||
      code > 255 || !IsKnownModelCode(static_cast<uint8_t>(code))) {
    return std::nullopt;
  }
  return static_cast<uint8_t>(code);
}

}  // namespace

int RunConfigFieldsCommand(CliContext& context, const std::optional<std::string>& model,
                           bool json) {
  if (!model) {
    PrintAllModels(json);
    return kExitDone;
  }
  // The box operand connects and lists the fields of the box's own model.
  if (*model == kBoxModelOperand) {
    if (!context.Connect()) {
      return kExitNoBox;
    }
    PrintModel(context.identity.ModelCode, json);
    return kExitDone;
  }
  const std::optional<uint8_t> code = KnownCode(*model);
  // An unknown code or stray text is a usage error that lists the known codes.
  if (!code) {
    PrintError("--model " + *model + " is not a known model code (" +
               ModelCodesText(KnownModelCodes()) + ") nor \"box\"");
    return kExitUsage;
  }
  PrintModel(*code, json);
  return kExitDone;
}
