/*
 * Checks the per-model field catalogue against the record layouts and the page. FieldWalker stands
 * in for a reader or writer when a layout is walked, and for each field visited it keeps a change
 * that alters only that field, found by its byte offset. LayoutFieldNames applies each change to a
 * copy and compares ListConfigFields before and after to learn the field's name. The tests then
 * require one catalogue entry per layout field, list items that match the page's controls,
 * hand-checked kinds, ranges and captions, no entry for names a model lacks, and an all-models
 * list that groups models per differing entry.
 */
#include "page/FieldCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "link/ModelTable.h"
#include "page/ConfigValueChecks.h"
#include "page/FieldDescriptors.h"
#include "page/PageControlIds.h"
#include "page/PageLayout.h"
#include "record/ConfigFields.h"
#include "record/FactoryConfig.h"
#include "record/RecordLayouts.h"

namespace {

// Walks a layout as a reader or writer would and keeps, for every field it passes, a change
// of that field alone: the field at the same place in another configuration.
class FieldWalker {
 public:
  // Offsets are taken from base, so it must be the same configuration the layout walks, and it
  // must outlive the walker.
  explicit FieldWalker(const DeviceConfig& base) : m_base(base) {}

  template <typename T>
  void U8(T& field) {
    Keep(field);
  }
  template <typename T>
  void U16(T& field) {
    Keep(field);
  }
  template <typename T>
  void U32(T& field) {
    Keep(field);
  }
  void Text(std::string& field) { Keep(field); }
  // Every optional field reads as present, so the walk reaches all of them.
  bool Present() const { return true; }
  template <typename T>
  void OptionalU8(T& field, int32_t) {
    Keep(field);
  }
  void OptionalText(std::string& field) { Keep(field); }
  void Fail() { m_failed = true; }
  bool Ok() const { return !m_failed; }

  // Holds one change per visited field, in the order the layout visits them.
  std::vector<std::function<void(DeviceConfig&)>> changes;

 private:
  template <typename T>
  void Keep(T& field) {
    // The field's byte distance from the start of base. It only means something because the layout
    // hands over members of base itself.
    const auto offset =
        reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&m_base);
    changes.push_back([offset](DeviceConfig& config) {
      T& same = *reinterpret_cast<T*>(reinterpret_cast<char*>(&config) + offset);
      // A string gains an x and a number has its low bit flipped, 0 to 1 or 255 to 254, so the
      // value always changes.
      if constexpr (std::is_same_v<T, std::string>) {
        same += "x";
      } else {
        same = static_cast<T>(same ^ 1);
      }
    });
  }

  const DeviceConfig& m_base;
  bool m_failed = false;
};

// Every field of the model's layout by the name the field table gives it (the MAC's six bytes
// are one field), with how many of the layout's fields answer to it.
std::map<std::string, int> LayoutFieldNames(uint8_t model) {
  DeviceConfig config = FactoryConfig(model);
  // A full schedule count makes the layout visit every schedule entry, where the model has a
  // schedule part.
  config.ScheduleCount = HasSchedulePart(model) ? static_cast<int32_t>(kMaxScheduleEntries) : 0;
  FieldWalker walker(config);
  if (UsesMultiModeLayout(model)) {
    MultiModeLayout(walker, config);
  } else {
    TerrestrialLayout(walker, config, model);
  }
  EXPECT_TRUE(walker.Ok());
  const std::vector<ConfigFieldValue> before = ListConfigFields(config, model);
  std::map<std::string, int> names;
  for (const auto& change : walker.changes) {
    DeviceConfig changed = config;
    change(changed);
    const std::vector<ConfigFieldValue> after = ListConfigFields(changed, model);
    std::vector<std::string> differing;
    // Values are compared by position, which relies on both listings giving the same names in the
    // same order.
    for (size_t k = 0; k < before.size() && k < after.size(); ++k) {
      if (before[k].value != after[k].value) {
        differing.push_back(before[k].name);
      }
    }
    // A change seen under no name, or under two, means the field table and the layout disagree.
    EXPECT_EQ(differing.size(), 1u) << "a layout field the field table does not name once";
    if (differing.size() == 1) {
      // Each of the MAC's six bytes lands under Mac, so its count reaches 6 while every other name
      // stays at 1.
      ++names[differing.front()];
    }
  }
  return names;
}

TEST(FieldCatalogueTest, TheFifteenModelCodes) {
  // The codes are 121 and 128, then 131 to 143, fifteen in all.
  std::vector<uint8_t> expected = {121, 128};
  for (int code = 131; code <= 143; ++code) {
    expected.push_back(static_cast<uint8_t>(code));
  }
  EXPECT_EQ(KnownModelCodes(), expected);
}

TEST(FieldCatalogueTest, EveryFieldOfEveryLayoutHasExactlyOneEntry) {
  for (const uint8_t model : KnownModelCodes()) {
    SCOPED_TRACE(static_cast<int>(model));
    const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
    std::set<std::string> entries;
    for (const CatalogueField& field : catalogue) {
      EXPECT_TRUE(entries.insert(field.name).second) << field.name << " listed twice";
    }
    std::set<std::string> reached;
    // Each name the layout reaches needs an entry, and reached must then equal entries, so the
    // catalogue lists nothing the layout skips.
    for (const auto& [name, count] : LayoutFieldNames(model)) {
      const CatalogueField* entry = FindCatalogueField(catalogue, name);
      ASSERT_NE(entry, nullptr) << name << " has no entry";
      reached.insert(entry->name);
      EXPECT_EQ(count, name == "Mac" ? 6 : 1) << name;
    }
    EXPECT_EQ(reached, entries) << "an entry for a field the layout does not carry";
  }
}

TEST(FieldCatalogueTest, EveryListHoldsThePagesItemsInTheirOrder) {
  for (const uint8_t model : KnownModelCodes()) {
    const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
    for (const FieldDescriptor& list : FieldDescriptorsOf(PageControlRole::kList)) {
      const CatalogueField* field = FindCatalogueField(catalogue, list.name);
      // A list the model's record does not carry must have no entry at all.
      if (!IsConfigFieldCarried(list.name, model)) {
        EXPECT_EQ(field, nullptr) << list.name;
        continue;
      }
      ASSERT_NE(field, nullptr) << list.name;
      EXPECT_EQ(field->kind, FieldKind::kList);
      EXPECT_EQ(field->controlId, list.id);
      const auto& items = FindPageControl(list.id)->items;
      ASSERT_EQ(field->items.size(), items.size()) << list.name;
      for (size_t k = 0; k < items.size(); ++k) {
        // A page list's item value is its position, so item k carries value k.
        EXPECT_EQ(field->items[k].value, static_cast<int32_t>(k));
        EXPECT_EQ(field->items[k].text, items[k]) << list.name;
      }
    }
  }
}

// Joins each item as text=value, as in UDP=0, so one comparison checks texts, values and their
// order.
std::vector<std::string> ItemTexts(const CatalogueField& field) {
  std::vector<std::string> texts;
  for (const FieldItem& item : field.items) {
    texts.push_back(std::string(item.text) + "=" + std::to_string(item.value));
  }
  return texts;
}

// Written from the page's tables by hand.
TEST(FieldCatalogueTest, KindsRangesItemsAndCaptions) {
  struct Case {
    uint8_t model;
    const char* name;
    FieldKind kind;
    int64_t low;
    int64_t high;
    std::vector<std::string> items;
    const char* caption;
  };
  using K = FieldKind;
  const Case kCases[] = {
      {121, "Bandwidth", K::kList, 0, 0, {"6 Mhz=0", "7 Mhz=1", "8 Mhz=2"}, "Bandwidth :"},
      {121,
       "CableQam",
       K::kList,
       0,
       0,
       {"QAM16=0", "QAM32=1", "QAM64=2", "QAM128=3", "QAM256=4"},
       "Const. :"},
      {121, "Mode", K::kList, 0, 0, {"DVB-T=1", "DVB-C=2", "IP=0"}, "DVB-T / DVB-C / IP"},
      {121, "IpProtocol", K::kList, 0, 0, {"UDP=0", "RTP=1"}, ""},
      {121, "H264Profile", K::kList, 0, 0, {"MAIN=0", " HIGH=1"}, "H264 Profile :"},
      {121, "Dhcp", K::kCheckBox, 0, 0, {"off=0", "on=1"}, "DHCP"},
      {121, "AllowVbr", K::kCheckBox, 0, 0, {"off=0", "on=1"}, "Allow VBR"},
      {121, "FrequencyKHz", K::kInteger, 47000, 862000, {}, "Freq. (kHz) :"},
      {121, "LevelAttenuationDb", K::kInteger, 0, 29, {}, "Level Att. :"},
      {128, "LevelAttenuationDb", K::kInteger, 0, 15, {}, "Level Att. :"},
      {121, "Country", K::kInteger, 0, 255, {}, ""},
      {121, "SymbolRate", K::kInteger, 0, 65535, {}, "Sym. Rate :"},
      {121, "Version", K::kInteger, 0, 31, {}, "Vers. :"},
      {121, "Programs[0].PmtPid", K::kInteger, 32, 8190, {}, "PMT PID :"},
      {142, "Programs[1].PmtPid", K::kInteger, 0, 65535, {}, "PMT PID :"},
      {121, "Programs[0].EitName", K::kText, 0, 40, {}, "E.I.T. Name :"},
      {142, "Programs[1].EitText", K::kText, 0, 0, {}, "E.I.T. Text :"},
      {121, "Reference", K::kText, 0, 13, {}, "Reference :"},
      {121, "IpAddress", K::kAddress, 0, 0, {}, "IP Address :"},
      {121, "IpDestAddress", K::kAddress, 0, 0, {}, "Address :"},
      {121, "Mac", K::kMac, 0, 0, {}, "MAC Address  :"},
      {134, "PlayRecUsb", K::kCheckBox, 0, 0, {"off=0", "on=1"}, "Play/Rec USB"},
      {134, "ScheduleCount", K::kInteger, 0, 10, {}, ""},
      {134, "Schedule[4].StartDate", K::kDate, 0, 0, {}, ""},
      {134, "Schedule[0].EndMinute", K::kMinuteOfDay, 0, 0, {}, ""},
      {134, "Schedule[9].Weekdays", K::kWeekdays, 0, 0, {}, ""},
      {134, "Schedule[0].Action", K::kList, 0, 0, {"Play=0", "Rec=1"}, ""},
      {131, "IrFrequency", K::kList, 0, 0, {"38kHz=0", "46kHz=1", "56kHz=2"}, "I.R. :"},
      {142,
       "Programs[1].AudioBitRate",
       K::kList,
       0,
       0,
       {"128 Kb/s=0", "192 Kb/s=1", "256 Kb/s=2", "320  Kb/s=3"},
       "AUDIO"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.model) + " " + c.name);
    const std::vector<CatalogueField> catalogue = FieldCatalogueOf(c.model);
    const CatalogueField* field = FindCatalogueField(catalogue, c.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, c.kind);
    // Low and high are compared only for integer, text and address fields; they are left unchecked
    // for the other kinds.
    if (c.kind == K::kInteger || c.kind == K::kText || c.kind == K::kAddress) {
      EXPECT_EQ(field->low, c.low);
      EXPECT_EQ(field->high, c.high);
    }
    // Items are compared for every kind, so a field with no list must have none. An item's value
    // need not match its place, as Mode lists IP last with value 0.
    EXPECT_EQ(ItemTexts(*field), c.items);
    EXPECT_EQ(field->caption, c.caption);
  }
}

TEST(FieldCatalogueTest, NamesAModelDoesNotCarryHaveNoEntry) {
  const std::vector<CatalogueField> terrestrial = FieldCatalogueOf(134);
  // Model 134 carries neither Mode nor the MAC, and a schedule index must be a number within the
  // ten entries, so 10, x and an empty index all find nothing.
  for (const char* name : {"Mode", "Mac", "Programs[1].Lcn", "Schedule[10].StartDate",
                           "Schedule[x].StartDate", "Schedule[].StartDate", "NoSuchField"}) {
    EXPECT_EQ(FindCatalogueField(terrestrial, name), nullptr) << name;
  }
  EXPECT_EQ(FindCatalogueField(FieldCatalogueOf(128), "Schedule[0].StartDate"), nullptr);
  EXPECT_EQ(FindCatalogueField(FieldCatalogueOf(121), "PlayFileName"), nullptr);
}

TEST(FieldCatalogueTest, AllModelsListEachFieldOnceWithItsModelsAndTheLevelPerRange) {
  // A name maps to one model list per distinct entry, so LevelAttenuationDb yields two groups: 121
  // with range 0 to 29, and every other model with 0 to 15.
  std::map<std::string, std::vector<std::vector<uint8_t>>> models;
  for (const ModelsField& entry : FieldCatalogueOfAllModels()) {
    models[entry.field.name].push_back(entry.models);
  }
  const std::vector<uint8_t> all = KnownModelCodes();
  // Every known code after 121.
  std::vector<uint8_t> terrestrial(all.begin() + 1, all.end());
  EXPECT_EQ(models["Bandwidth"], std::vector<std::vector<uint8_t>>{all});
  EXPECT_EQ(models["Mode"], std::vector<std::vector<uint8_t>>{{121}});
  EXPECT_EQ(models["Programs[1].Lcn"], std::vector<std::vector<uint8_t>>{{142}});
  EXPECT_EQ(models["LevelAttenuationDb"], (std::vector<std::vector<uint8_t>>{{121}, terrestrial}));
  // The run 131 to 143 is joined into one span, while the pair 131, 132 is written out.
  EXPECT_EQ(ModelCodesText(all), "121, 128, 131 to 143");
  EXPECT_EQ(ModelCodesText({131, 132, 140}), "131, 132, 140");
}

}  // namespace
