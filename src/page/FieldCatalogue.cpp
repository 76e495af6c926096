/*
 * Builds, for each model, the catalogue of CatalogueField entries by walking the record's field
 * table and describing every field that model's record carries. Each description combines the
 * page's descriptor row, the page's rule bounds for the model and the caption read from the
 * layout, so no fact is held twice. Program rows are expanded once per program the model has. All
 * schedule entries share one "Schedule[n]." entry, and FindCatalogueField maps an indexed schedule
 * name back to it. FieldCatalogueOfAllModels merges equal entries across the known models and
 * sorts them into declared order, and ModelCodesText writes their model lists.
 */
#include "page/FieldCatalogue.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "link/ModelTable.h"
#include "page/ConfigValueChecks.h"
#include "page/FieldDescriptors.h"
#include "page/PageControlIds.h"
#include "page/PageLayout.h"
#include "record/ConfigFields.h"
#include "service/ScheduleEditor.h"

namespace {

// Language index 0 is used for captions and the schedule's action texts, giving the English
// captions of the catalogue.
constexpr int kEnglish = 0;
// The catalogue names every schedule field with this prefix instead of a real entry index;
// FindCatalogueField turns "Schedule[3]." back into it.
constexpr std::string_view kScheduleIndexed = "Schedule[n].";

struct ScheduleKind {
  std::string_view name;
  FieldKind kind;
};
// Kinds of the schedule fields, by bare row name; a schedule row not listed keeps the kind the
// switch in Describe gave it.
const ScheduleKind kScheduleKinds[] = {
    {"StartDate", FieldKind::kDate},          {"EndDate", FieldKind::kDate},
    {"StartMinute", FieldKind::kMinuteOfDay}, {"EndMinute", FieldKind::kMinuteOfDay},
    {"Weekdays", FieldKind::kWeekdays},       {"Action", FieldKind::kList}};

// Indexed by the check box's value, 0 or 1.
constexpr std::string_view kCheckBoxTexts[] = {"off", "on"};

// The vertical spans overlap; boxes that only touch do not count. Example: a at y 10 height 20 and
// b at y 25 height 10 share a row, since 10 < 35 and 25 < 30.
bool SameRow(const DialogBox& a, const DialogBox& b) {
  return a.y < b.y + b.height && b.y < a.y + a.height;
}

bool IsCaption(const PageControl& control) {
  return control.kind == ControlKind::kLabel || control.kind == ControlKind::kText;
}

// The caption that stands before a field on its row: the first label or text to its left,
// past other fields of the row; a label that has a text before it ("E.I.T.") takes it along.
std::string CaptionBefore(int controlId) {
  // Control id 0, used for bytes the page does not show, normally finds no control and gives an
  // empty caption.
  const auto& page = PageLayout();
  const auto field = std::find_if(page.begin(), page.end(),
                                  [&](const PageControl& c) { return c.id == controlId; });
  if (field == page.end()) {
    return "";
  }
  // Walks back in the layout's order, not by x position; the first control off the row ends the
  // search with no caption.
  for (auto it = field; it != page.begin();) {
    --it;
    if (!SameRow(it->box, field->box)) {
      break;
    }
    if (!IsCaption(*it)) {
      continue;
    }
    std::string caption = CaptionOf(*it, kEnglish);
    // The begin() check keeps std::prev from stepping before the first control.
    if (it->kind == ControlKind::kLabel && it != page.begin()) {
      const auto before = std::prev(it);
      if (before->kind == ControlKind::kText && SameRow(before->box, field->box)) {
        caption = CaptionOf(*before, kEnglish) + " " + caption;
      }
    }
    return caption;
  }
  return "";
}

// Check boxes and mode radios carry their caption on the control itself; an unknown id gives an
// empty text.
std::string OwnCaption(int controlId) {
  const PageControl* control = FindPageControl(controlId);
  return control != nullptr ? CaptionOf(*control, kEnglish) : "";
}

// Each item's value is its index in the layout's item list, so the record holds the selected
// index; a missing list gives no items.
std::vector<FieldItem> ListItems(int listId) {
  std::vector<FieldItem> items;
  const PageControl* list = FindPageControl(listId);
  for (size_t k = 0; list != nullptr && k < list->items.size(); ++k) {
    items.push_back({static_cast<int32_t>(k), list->items[k]});
  }
  return items;
}

// The schedule list writes "Play" for action 0 and "Rec" for the others; the editor writes 1.
std::string ActionText(uint8_t action) {
  ScheduleEntry entry;
  entry.Action = action;
  // The seventh cell of the schedule list's row for an entry whose only set member is Action.
  return ScheduleCells(entry, kEnglish)[6];
}

std::vector<FieldItem> ActionItems() {
  // Static so the FieldItem::text views returned below point at strings that live for the whole
  // program; they are computed once, on the first call.
  static const std::string play = ActionText(kPlayAction);
  static const std::string record = ActionText(kRecordAction);
  return {{kPlayAction, play}, {kRecordAction, record}};
}

// Runs after the kind switch in Describe, so it overrides it: every schedule field points at the
// schedule list, and Action becomes a list of the two actions.
void DescribeScheduleField(const ConfigFieldRow& row, CatalogueField& field) {
  field.controlId = kScheduleList;
  for (const ScheduleKind& entry : kScheduleKinds) {
    if (entry.name == row.name) {
      field.kind = entry.kind;
    }
  }
  if (row.name == "Action") {
    field.items = ActionItems();
  }
}

void DescribeText(const std::string& fullName, uint8_t modelCode, CatalogueField& field) {
  const FieldDescriptor* shown = FindFieldDescriptor(fullName);
  // high is set only by a length rule; otherwise it stays 0, which the catalogue reads as no
  // limit.
  field.kind = shown && shown->address ? FieldKind::kAddress : FieldKind::kText;
  if (const auto bounds = PageRuleBoundsOf(fullName, modelCode); bounds && bounds->length) {
    field.high = bounds->high;
  }
}

void DescribeNumber(const ConfigFieldRow& row, const std::string& fullName, uint8_t modelCode,
                    CatalogueField& field) {
  const FieldDescriptor* shown = FindFieldDescriptor(fullName);
  const PageControlRole role = shown ? shown->role : PageControlRole::kOther;
  // Lists, mode radios and check boxes return early with items and leave low and high at 0; only
  // the other roles get numeric bounds.
  switch (role) {
    case PageControlRole::kList:
      field.kind = FieldKind::kList;
      field.items = ListItems(shown->id);
      return;
    case PageControlRole::kModeRadios:
      field.kind = FieldKind::kList;
      for (const ModeRadio& radio : ModeRadios()) {
        // Each radio's item value is the mode it selects, not its position among the radios.
        field.items.push_back({radio.mode, FindPageControl(radio.id)->caption});
      }
      return;
    case PageControlRole::kCheckBox:
      field.kind = FieldKind::kCheckBox;
      field.items = {{0, kCheckBoxTexts[0]}, {1, kCheckBoxTexts[1]}};
      return;
    default:
      break;
  }
  field.kind = FieldKind::kInteger;
  // Without a table limit the bound is the largest unsigned value of the field's width: 2 wire
  // bytes give (1 << 16) - 1 = 65535.
  field.high = row.limit != 0 ? row.limit : (int64_t{1} << (8 * row.wireBytes)) - 1;
  // A range or level rule of the page on this model replaces both bounds; a length rule on a
  // number is ignored.
  if (const auto bounds = PageRuleBoundsOf(fullName, modelCode); bounds && !bounds->length) {
    field.low = bounds->low;
    field.high = bounds->high;
  }
  if (role == PageControlRole::kTrackBar) {
    field.unit = "dB";
  }
}

// 0 for a field the page does not show; CaptionFor then finds no caption for it.
int ControlOf(const std::string& fullName) {
  const FieldDescriptor* shown = FindFieldDescriptor(fullName);
  return shown ? shown->id : 0;
}

std::string CaptionFor(const CatalogueField& field) {
  if (field.name == "Mode") {
    std::string caption;
    for (const ModeRadio& radio : ModeRadios()) {
      // The Mode field has no single control, so its caption joins every radio's own caption with
      // " / ".
      caption += (caption.empty() ? "" : " / ") + OwnCaption(radio.id);
    }
    return caption;
  }
  const std::string caption = field.kind == FieldKind::kCheckBox ? OwnCaption(field.controlId)
                                                                 : CaptionBefore(field.controlId);
  // Trailing spaces are cut; for an empty or all-space caption find_last_not_of gives npos, and
  // npos + 1 wraps to 0, giving an empty text.
  return caption.substr(0, caption.find_last_not_of(' ') + 1);
}

// The kind is settled before the caption because CaptionFor chooses between a control's own
// caption and the one before it by kind.
CatalogueField Describe(const ConfigFieldRow& row, size_t index, uint8_t modelCode) {
  const std::string fullName = ConfigFieldName(row, index);
  CatalogueField field;
  field.name = row.owner == ConfigFieldOwner::kSchedule
                   ? std::string(kScheduleIndexed) + std::string(row.name)
                   : fullName;
  field.controlId = ControlOf(fullName);
  switch (row.kind) {
    case ConfigFieldKind::kMac:
      field.kind = FieldKind::kMac;
      break;
    case ConfigFieldKind::kText:
      DescribeText(fullName, modelCode, field);
      break;
    case ConfigFieldKind::kNumber:
      DescribeNumber(row, fullName, modelCode, field);
      break;
  }
  if (row.owner == ConfigFieldOwner::kSchedule) {
    DescribeScheduleField(row, field);
  }
  field.caption = CaptionFor(field);
  return field;
}

// Only program rows repeat, once per program of the model; every other row, schedule rows
// included, is described once.
size_t IndexesOf(const ConfigFieldRow& row, uint8_t modelCode) {
  return row.owner == ConfigFieldOwner::kProgram ? static_cast<size_t>(ProgramCountOf(modelCode))
                                                 : 1;
}

// Compares every member but the model list; the four-iterator std::equal also requires the same
// number of items.
bool SameEntry(const CatalogueField& a, const CatalogueField& b) {
  const auto sameItem = [](const FieldItem& x, const FieldItem& y) {
    return x.value == y.value && x.text == y.text;
  };
  return a.name == b.name && a.kind == b.kind && a.low == b.low && a.high == b.high &&
         a.unit == b.unit && a.controlId == b.controlId && a.caption == b.caption &&
         std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), sameItem);
}

// Where a field stands in the declared order: a program's fields together, program A's
// first, where the program rows stand.
std::tuple<size_t, size_t, size_t> DeclaredPlace(const std::string& name) {
  // The tuple is (group, program index, row): every program field takes the first program row's
  // position as its group, so all of program A's fields sort before program B's, each in row
  // order. Example: Programs[1].Lcn gets (first, 1, k) and follows Programs[0].PmtPid at (first,
  // 0, k').
  const std::vector<ConfigFieldRow> rows = ConfigFieldRows();
  const auto firstProgramRow =
      static_cast<size_t>(std::find_if(rows.begin(), rows.end(),
                                       [](const ConfigFieldRow& row) {
                                         return row.owner == ConfigFieldOwner::kProgram;
                                       }) -
                          rows.begin());
  for (size_t k = 0; k < rows.size(); ++k) {
    // The two-program model is used so program B's names are found whichever model the entry came
    // from.
    for (size_t index = 0; index < IndexesOf(rows[k], kTwoProgramModel); ++index) {
      const std::string rowName = rows[k].owner == ConfigFieldOwner::kSchedule
                                      ? std::string(kScheduleIndexed) + std::string(rows[k].name)
                                      : ConfigFieldName(rows[k], index);
      if (rowName == name) {
        const bool program = rows[k].owner == ConfigFieldOwner::kProgram;
        return {program ? firstProgramRow : k, index, k};
      }
    }
  }
  // A name not found sorts after every known one.
  return {rows.size(), 0, 0};
}

}  // namespace

std::vector<CatalogueField> FieldCatalogueOf(uint8_t modelCode) {
  std::vector<CatalogueField> catalogue;
  for (const ConfigFieldRow& row : ConfigFieldRows()) {
    // Program fields come out one row at a time with each program index, so Programs[0].X and
    // Programs[1].X are neighbours here, unlike in the sorted order of FieldCatalogueOfAllModels.
    for (size_t index = 0; index < IndexesOf(row, modelCode); ++index) {
      if (IsConfigFieldCarried(ConfigFieldName(row, index), modelCode)) {
        catalogue.push_back(Describe(row, index, modelCode));
      }
    }
  }
  return catalogue;
}

// Names other than schedule names must match exactly. "Schedule[3].StartDate" becomes
// "Schedule[n].StartDate"; an empty index, a sign, a non-digit, text before "]." or an index of
// kMaxScheduleEntries or more gives nullptr. The catalogue's own "Schedule[n]." form is refused
// too, because "n" does not parse.
const CatalogueField* FindCatalogueField(const std::vector<CatalogueField>& catalogue,
                                         std::string_view name) {
  std::string key(name);
  constexpr std::string_view kSchedule = "Schedule[";
  if (name.starts_with(kSchedule)) {
    const size_t close = name.find("].");
    if (close == std::string_view::npos) {
      return nullptr;
    }
    const char* first = name.data() + kSchedule.size();
    const char* last = name.data() + close;
    size_t index = 0;
    const auto [stop, error] = std::from_chars(first, last, index);
    if (first == last || error != std::errc() || stop != last || index >= kMaxScheduleEntries) {
      return nullptr;
    }
    key = std::string(kScheduleIndexed) + std::string(name.substr(close + 2));
  }
  const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const CatalogueField& field) { return field.name == key; });
  return found != catalogue.end() ? &*found : nullptr;
}

std::string_view FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::kInteger:
      return "integer";
    case FieldKind::kText:
      return "text";
    case FieldKind::kList:
      return "list";
    case FieldKind::kAddress:
      return "address";
    case FieldKind::kMac:
      return "MAC";
    case FieldKind::kDate:
      return "date";
    case FieldKind::kMinuteOfDay:
      return "time";
    case FieldKind::kWeekdays:
      return "weekdays";
    case FieldKind::kCheckBox:
      return "check box";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::vector<ModelsField> FieldCatalogueOfAllModels() {
  std::vector<ModelsField> merged;
  for (const uint8_t model : KnownModelCodes()) {
    for (CatalogueField& field : FieldCatalogueOf(model)) {
      // A linear search merges an entry with an earlier one equal in every member, so a field
      // whose bounds differ on some models, such as the level, gets one entry per set of bounds.
      const auto same = std::find_if(merged.begin(), merged.end(), [&](const ModelsField& m) {
        return SameEntry(m.field, field);
      });
      if (same != merged.end()) {
        same->models.push_back(model);
      } else {
        merged.push_back({std::move(field), {model}});
      }
    }
  }
  // The sort is stable, so entries with the same place, such as the level's entries, keep the
  // order in which the models first produced them.
  std::stable_sort(merged.begin(), merged.end(), [](const ModelsField& a, const ModelsField& b) {
    return DeclaredPlace(a.field.name) < DeclaredPlace(b.field.name);
  });
  return merged;
}

// Only runs that rise by one are shortened: a run of two is written as "a, b" and a longer one as
// "a to c". {131, 132} gives "131, 132"; {131 … 143} gives "131 to 143". Unsorted input is not
// shortened. models[last] + 1 is computed in int, so 255 does not wrap to 0.
std::string ModelCodesText(const std::vector<uint8_t>& models) {
  std::string text;
  for (size_t k = 0; k < models.size();) {
    size_t last = k;
    while (last + 1 < models.size() && models[last + 1] == models[last] + 1) {
      ++last;
    }
    text += (text.empty() ? "" : ", ") + std::to_string(models[k]);
    if (last > k) {
      text += (last == k + 1 ? ", " : " to ") + std::to_string(models[last]);
    }
    k = last + 1;
  }
  return text;
}
