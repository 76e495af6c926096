/*
 * Checks every question the model table answers, for all 256 codes, against a table of expected
 * facts written out per model. Codes not in that table are expected to match `kOther` and to raise
 * a notice wherever a name or area is asked for. Further checks fix the ascending list of known
 * codes and require the sample models to cover each record layout exactly once.
 */
#include "link/ModelTable.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "support/RecordingStatusStrip.h"

namespace {

// What every layer must be told about each model, written out from the model descriptions
// rather than taken from the table under test.
struct Expected {
  int code;
  const char* name;
  const char* hardwareFamily;
  bool multiMode;
  // Number of programs in the model's record. Only 142 has 2.
  int programs;
  bool schedulePart;
  bool clockEditor;
  bool autoModeByte;
  int logoArea;  // -1: no areas of its own (928 after "UNDEFINED VALUE")
  int hardwareVersionArea;
  int firmwareArea;
  // 0 means the model has no hardware image area; only 142 has one (620).
  int hardwareImageArea;
  HardwareImageStep hardwareImage;
  FirmwareTransfer firmware;
  LogoTransfer logo;
  bool tenths;
  bool edid;
  bool infraRed;
  int attenuationMaxDb;
};

// Short aliases so each model fits on one table row.
constexpr auto kNone = HardwareImageStep::kNone;
constexpr auto kWhole = HardwareImageStep::kWholeImage;
constexpr auto kAfter = HardwareImageStep::kAfterHeader;
constexpr auto kBlock = FirmwareTransfer::kBlockCommand;
constexpr auto kBare = FirmwareTransfer::kAreaBareImage;
constexpr auto kBoxed = FirmwareTransfer::kAreaContainer;
constexpr auto kShell = LogoTransfer::kShellAndFiles;
constexpr auto kArea = LogoTransfer::kArea;

// clang-format off
const Expected kKnown[] = {
// code name     hardware   multi prog sched  clock  auto   logo  hwv  firm  image    image   firmware logo  tenths edid   i.r.   dB
  {121, "PX-91", "FWNONE",  true,  1, false, false, false, -1,   -1,  -1,   0,   kNone,  kBlock, kShell, true,  false, false, 29},
  {128, "PX-32", "FWKIT-A", false, 1, false, false, false, 989,  990, 991,  0,   kAfter, kBare,  kArea,  false, false, false, 15},
  {131, "PX-33", "FWKIT-B", false, 1, true,  true,  true,  926,  927, 928,  0,   kAfter, kBoxed, kArea,  false, false, true,  15},
  {132, "PX-14", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  true,  true,  false, 15},
  {133, "PX-35", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {134, "PX-47", "FWNONE",  false, 1, true,  true,  true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
  {135, "PX-58", "FWNONE",  false, 1, true,  true,  true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {136, "PX-69", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {137, "PX-73", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {138, "PX-84", "FWNONE",  false, 1, true,  true,  true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
  {139, "PX-86", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {140, "PX-12", "FWNONE",  false, 1, true,  true,  true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {141, "PX-95", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  false, 15},
  {142, "PX-21", "FWKIT-C", false, 2, true,  true,  true,  750,  751, 752,  620, kWhole, kBoxed, kArea,  false, true,  false, 15},
  {143, "PX-97", "FWNONE",  false, 1, true,  false, true,  750,  751, 752,  0,   kAfter, kBoxed, kArea,  false, true,  true,  15},
};
// Every other code: handled like a one-program schedule model, after the notice.
const Expected kOther =
  {-1,  "",      "FWNONE",  false, 1, true,  false, true,  -1,   -1,  -1,   0,   kAfter, kBoxed, kArea,  false, true,  false, 15};
// clang-format on

const Expected& ExpectedFor(int code) {
  // Linear search; any code missing from `kKnown` gets `kOther` itself. Returning that exact
  // object is what lets the caller tell known codes from unknown ones by address.
  for (const Expected& row : kKnown) {
    if (row.code == code) {
      return row;
    }
  }
  return kOther;
}

// A negative expected area means the query must answer 928 and raise exactly one notice. For
// example, model 121's logo area gives 928 plus "UNDEFINED VALUE". Otherwise the exact area must
// come back with no notice.
void ExpectArea(AreaPurpose purpose, uint8_t code, int expected) {
  RecordingNotices notices;
  if (expected < 0) {
    EXPECT_EQ(AreaNumber(purpose, code, notices), 928);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, "UNDEFINED VALUE");
    EXPECT_EQ(notices.boxes[0].caption, "ERROR");
  } else {
    EXPECT_EQ(AreaNumber(purpose, code, notices), expected);
    EXPECT_TRUE(notices.boxes.empty());
  }
}

TEST(ModelTableTest, EveryCodeGetsItsModelsFactsThroughEveryQuestion) {
  // The loop counter is an int so it can reach 255 and stop, which a uint8_t counter could not.
  for (int value = 0; value <= 255; ++value) {
    SCOPED_TRACE(value);
    const auto code = static_cast<uint8_t>(value);
    const Expected& e = ExpectedFor(value);
    // Compares addresses: only `kOther` marks an unknown code.
    const bool known = &e != &kOther;
    EXPECT_EQ(IsKnownModelCode(code), known);
    RecordingNotices named;
    EXPECT_EQ(ModelName(code, named), e.name);
    // Both `ModelName` and `NoticeIfUnknownModel` raise one notice each for an unknown code, and
    // none for a known one.
    EXPECT_EQ(named.boxes.size(), known ? 0u : 1u);
    RecordingNotices noticed;
    NoticeIfUnknownModel(code, noticed);
    EXPECT_EQ(noticed.boxes.size(), known ? 0u : 1u);
    EXPECT_EQ(HardwareFamilyName(code), e.hardwareFamily);
    EXPECT_EQ(UsesMultiModeLayout(code), e.multiMode);
    EXPECT_EQ(ProgramCountOf(code), e.programs);
    EXPECT_EQ(HasSchedulePart(code), e.schedulePart);
    EXPECT_EQ(HasClockAndScheduleEditor(code), e.clockEditor);
    EXPECT_EQ(HasAutoModeByte(code), e.autoModeByte);
    ExpectArea(AreaPurpose::Logo, code, e.logoArea);
    ExpectArea(AreaPurpose::HardwareVersion, code, e.hardwareVersionArea);
    ExpectArea(AreaPurpose::Firmware, code, e.firmwareArea);
    EXPECT_EQ(HardwareImageArea(code), e.hardwareImageArea);
    EXPECT_EQ(HardwareImageStepOf(code), e.hardwareImage);
    EXPECT_EQ(FirmwareTransferOf(code), e.firmware);
    EXPECT_EQ(LogoTransferOf(code), e.logo);
    EXPECT_EQ(ShowsReleaseInTenths(code), e.tenths);
    EXPECT_EQ(HasEdidButton(code), e.edid);
    EXPECT_EQ(HasInfraRedCarrier(code), e.infraRed);
    EXPECT_EQ(LevelAttenuationMaxDb(code), e.attenuationMaxDb);
    // For an unknown code, `FindModelRow` gives null and `ModelRowOf` hands back the same row
    // object as code 0.
    EXPECT_EQ(FindModelRow(code) != nullptr, known);
    EXPECT_EQ(&ModelRowOf(code), known ? FindModelRow(code) : &ModelRowOf(0));
  }
}

// Expects exactly the fifteen known codes in ascending order.
TEST(ModelTableTest, KnownCodesAreTheFifteenInAscendingOrder) {
  const std::vector<uint8_t> expected = {121, 128, 131, 132, 133, 134, 135, 136,
                                         137, 138, 139, 140, 141, 142, 143};
  EXPECT_EQ(KnownModelCodes(), expected);
}

// The sample models stand for every record layout there is, each once.
TEST(ModelTableTest, OneModelPerLayoutCoversEachLayoutOnce) {
  using Layout = std::tuple<bool, int, bool>;
  // These three facts together make up a record layout.
  auto layoutOf = [](uint8_t code) {
    return Layout{UsesMultiModeLayout(code), ProgramCountOf(code), HasSchedulePart(code)};
  };
  std::set<Layout> every;
  for (const uint8_t code : KnownModelCodes()) {
    every.insert(layoutOf(code));
  }
  std::set<Layout> sampled;
  for (const uint8_t code : kOneModelPerLayout) {
    EXPECT_TRUE(IsKnownModelCode(code));
    // `insert` returns `.second` false if two sample models share a layout.
    EXPECT_TRUE(sampled.insert(layoutOf(code)).second) << static_cast<int>(code);
  }
  // Equal sets plus no duplicates means every layout among the known models is sampled exactly
  // once.
  EXPECT_EQ(sampled, every);
  EXPECT_EQ(ProgramCountOf(kTwoProgramModel), 2);
}

}  // namespace
