/*
 * Checks `ModelName` and `HardwareFamilyName`. Each known model code must give its name without
 * raising a notice. Codes next to the known ones, and both ends of the byte, must give empty text
 * plus exactly one "UNDEFINED VALUE" notice captioned "ERROR".
 */
#include "link/ModelTable.h"

#include <gtest/gtest.h>

#include "support/RecordingStatusStrip.h"

namespace {

struct NamedModel {
  uint8_t code;
  const char* name;
};

// The fifteen known codes with their display names. 121 sits apart from the run 128–143, and 129
// and 130 are absent from it.
const NamedModel kKnownModels[] = {
    {121, "PX-91"}, {128, "PX-32"}, {131, "PX-33"}, {132, "PX-14"}, {133, "PX-35"},
    {134, "PX-47"}, {135, "PX-58"}, {136, "PX-69"}, {137, "PX-73"}, {138, "PX-84"},
    {139, "PX-86"}, {140, "PX-12"}, {141, "PX-95"}, {142, "PX-21"}, {143, "PX-97"},
};

// Neighbours of the known codes and the ends of the byte.
const uint8_t kUnknownCodes[] = {0, 1, 120, 122, 127, 129, 130, 144, 255};

TEST(ModelNameTest, NamesEveryKnownModelWithoutANotice) {
  for (const auto& model : kKnownModels) {
    SCOPED_TRACE(static_cast<int>(model.code));
    // A fresh recorder per code, so the notice count belongs to this call only.
    RecordingNotices notices;
    EXPECT_EQ(ModelName(model.code, notices), model.name);
    EXPECT_TRUE(notices.boxes.empty());
  }
}

TEST(ModelNameTest, UnknownCodeShowsUndefinedValueAndGivesEmptyText) {
  for (uint8_t code : kUnknownCodes) {
    SCOPED_TRACE(static_cast<int>(code));
    RecordingNotices notices;
    EXPECT_EQ(ModelName(code, notices), "");
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, "UNDEFINED VALUE");
    EXPECT_EQ(notices.boxes[0].caption, "ERROR");
  }
}

// Only 128, 131 and 142 name a family. Every other code, known or unknown, gives "FWNONE", and
// this call takes no notice recorder.
TEST(HardwareFamilyNameTest, ThreeModelsHaveAFamilyEveryOtherCodeIsFwnone) {
  const NamedModel kCases[] = {
      {128, "FWKIT-A"}, {131, "FWKIT-B"}, {142, "FWKIT-C"}, {121, "FWNONE"},
      {132, "FWNONE"},  {143, "FWNONE"},  {0, "FWNONE"},    {255, "FWNONE"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(HardwareFamilyName(c.code), c.name);
  }
}

}  // namespace
