/*
 * Builds the manual page's roff list of fields from the catalogue of all models and splices it
 * into a page template in place of the marker line.
 */
#include "cli/ManFieldTable.h"

#include <sstream>

#include "link/ModelTable.h"
#include "page/FieldCatalogue.h"
#include "page/FieldWords.h"

namespace {

// Body text for roff: backslashes and hyphens escaped, a line never starting as a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // \& before a leading dot or apostrophe keeps roff from reading the line as a request.
  return out.starts_with('.') || out.starts_with('\'') ? "\\&" + out : out;
}

}  // namespace

std::string ManFieldTable() {
  std::string table;
  const std::vector<uint8_t> everyModel = KnownModelCodes();
  for (const ModelsField& entry : FieldCatalogueOfAllModels()) {
    const CatalogueField& field = entry.field;
    std::string line = std::string(FieldKindName(field.kind)) + ": " + AllowedValuesText(field);
    if (!field.caption.empty()) {
      line += "; page: \"" + field.caption + "\"";
    }
    line +=
        entry.models == everyModel ? "; all models" : "; models " + ModelCodesText(entry.models);
    table += ".TP\n.B " + Roff(field.name) + "\n" + Roff(line) + "\n";
  }
  return table;
}

std::string WithManFieldTable(const std::string& page) {
  std::istringstream in(page);
  std::string out;
  bool replaced = false;
  for (std::string line; std::getline(in, line);) {
    if (line == kManFieldTableMarker) {
      out += ManFieldTable();
      replaced = true;
    } else {
      out += line + "\n";
    }
  }
  // Every line, the last included, is written back with a newline. A page without the marker
  // yields an empty string, which the build tool treats as an error.
  return replaced ? out : "";
}
