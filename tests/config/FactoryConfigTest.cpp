/*
 * Checks that every known model's record encoder and decoder agree. The factory configuration, and
 * one with its texts and schedule entries filled, must encode to bytes that decode and re-encode
 * unchanged. Factory settings must differ between models where their records differ.
 */
#include <gtest/gtest.h>

#include "link/ModelTable.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"

namespace {

constexpr uint8_t kKnownModels[] = {121, 128, 131, 132, 133, 134, 135, 136,
                                    137, 138, 139, 140, 141, 142, 143};

TEST(FactoryConfigTest, EveryModelsRecordRoundTripsByteForByte) {
  for (uint8_t model : kKnownModels) {
    SCOPED_TRACE(static_cast<int>(model));
    ASSERT_TRUE(IsKnownModelCode(model));
    const DeviceConfig factory = FactoryConfig(model);
    const auto bytes = EncodeConfigRecord(factory, model);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LE(bytes.size(), kMaxConfigFileBytes);  // it can be saved as a file too

    DeviceConfig decoded;
    ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), model, decoded));
    // Both the decoded configuration and its re-encoding must match, so a field dropped by either
    // side shows up.
    EXPECT_EQ(decoded, factory);
    EXPECT_EQ(EncodeConfigRecord(decoded, model), bytes);
  }
}

TEST(FactoryConfigTest, RecordsWithEveryTextAndEntryFilledRoundTripByteForByte) {
  for (uint8_t model : kKnownModels) {
    SCOPED_TRACE(static_cast<int>(model));
    DeviceConfig config = FactoryConfig(model);
    config.Reference = "Caf\u00e9 'n' co";
    config.LogoName = "logo.dg1";
    // Schedule entries are filled only on models whose record has a schedule part and that do not
    // use the multi-mode layout.
    if (HasSchedulePart(model) && !UsesMultiModeLayout(model)) {
      config.ScheduleCount = 3;
      for (size_t k = 0; k < 3; ++k) {
        // Each entry differs by k in its first field, its sixth field and its file name, so
        // entries put out of order would not re-encode to the same bytes.
        config.Schedule[k] = {0x07E80101u + static_cast<uint32_t>(k),
                              0x07E80201,
                              60,
                              120,
                              0x41,
                              static_cast<uint8_t>(k),
                              "rec" + std::to_string(k) + ".ts"};
      }
    }
    const auto bytes = EncodeConfigRecord(config, model);
    ASSERT_FALSE(bytes.empty());
    DeviceConfig decoded;
    ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), model, decoded));
    EXPECT_EQ(EncodeConfigRecord(decoded, model), bytes);
  }
}

TEST(FactoryConfigTest, ModelsDifferWhereTheirRecordsDo) {
  EXPECT_EQ(FactoryConfig(142).Programs[1].ServiceId, 2);
  // Model 134's record has no second program, so its factory value is the default ProgramConfig.
  EXPECT_EQ(FactoryConfig(134).Programs[1], ProgramConfig{});
  EXPECT_EQ(FactoryConfig(121).PlayFileName, "");
  EXPECT_EQ(FactoryConfig(128).PlayRecUsb, 0);
  EXPECT_EQ(FactoryConfig(131).PlayRecUsb, 1);
  EXPECT_NE(FactoryConfig(131).Reference, FactoryConfig(132).Reference);
}

}  // namespace
