#include "page/FieldDescriptors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "page/PageLayout.h"
#include "record/ConfigFields.h"

namespace {

// The control kind each role stands on (a list may be sorted); an edit's kind follows the
// field it holds.
ControlKind KindFor(const FieldDescriptor& row, bool number) {
  switch (row.role) {
    case PageControlRole::kList:
      return ControlKind::kList;
    case PageControlRole::kTrackBar:
      return ControlKind::kTrackBar;
    case PageControlRole::kEdit:
      return number ? ControlKind::kIntEdit : ControlKind::kTextEdit;
    case PageControlRole::kCheckBox:
      return ControlKind::kCheck;
    case PageControlRole::kModeRadios:
      return ControlKind::kRadio;
    case PageControlRole::kOther:
      break;
  }
  return FindPageControl(row.id)->kind;
}

// Each row's page half must meet a record half: a field of that name, held the way its
// control and rule take it, on a control of the page of the kind its role stands on.
TEST(FieldDescriptorsTest, EveryRowMeetsARecordFieldAndAPageControl) {
  for (const FieldDescriptor& row : FieldDescriptors()) {
    SCOPED_TRACE(std::string(row.name));
    DeviceConfig config;
    EXPECT_TRUE(GetConfigField(config, row.name).has_value()) << "not a field of the record";
    const bool number = DescribedNumber(row, config) != nullptr;
    const bool text = DescribedText(row, config) != nullptr;
    if (row.role != PageControlRole::kOther && row.rule != PageRule::kLength) {
      EXPECT_TRUE(number || (row.role == PageControlRole::kEdit && text));
    }
    EXPECT_TRUE(row.rule != PageRule::kLength || text);
    EXPECT_TRUE(row.rule != PageRule::kRange || number);
    EXPECT_TRUE(!row.address || text);
    if (row.role == PageControlRole::kModeRadios) {
      EXPECT_EQ(row.id, 0);
      continue;
    }
    const PageControl* control = FindPageControl(row.id);
    ASSERT_NE(control, nullptr) << row.id << " is not on the page";
    const bool sorted = control->kind == ControlKind::kSortedList;
    EXPECT_EQ(sorted ? ControlKind::kList : control->kind, KindFor(row, number)) << row.id;
  }
  for (const ModeRadio& radio : ModeRadios()) {
    ASSERT_NE(FindPageControl(radio.id), nullptr);
    EXPECT_EQ(FindPageControl(radio.id)->kind, ControlKind::kRadio) << radio.id;
  }
}

TEST(FieldDescriptorsTest, EachFieldAndEachControlHasOneRow) {
  std::set<std::string_view> names;
  std::set<int> ids;
  for (const FieldDescriptor& row : FieldDescriptors()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(row.id == 0 || ids.insert(row.id).second) << row.name << " " << row.id;
  }
  for (const ModeRadio& radio : ModeRadios()) {
    EXPECT_TRUE(ids.insert(radio.id).second) << radio.id;
  }
}

TEST(FieldDescriptorsTest, FindsARowByTheRecordsFullName) {
  ASSERT_NE(FindFieldDescriptor("Programs[1].Lcn"), nullptr);
  EXPECT_EQ(FindFieldDescriptor("Programs[1].Lcn")->role, PageControlRole::kEdit);
  EXPECT_EQ(FindFieldDescriptor("Lcn"), nullptr);
  EXPECT_EQ(FindFieldDescriptor("Schedule[0].StartDate"), nullptr);
  EXPECT_EQ(FindFieldDescriptor("EchoTail"), nullptr) << "a byte the page only sends back";
}

}  // namespace
