#include <gtest/gtest.h>

#include <set>

#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"

namespace {

// Sentinel values show whether a refused decode touched the configuration.
DeviceConfig Untouched() {
  DeviceConfig config;
  config.Reference = "untouched";
  config.FrequencyKHz = 123;
  config.PlayFileName = "untouched";
  return config;
}

// Decodes every prefix of `bytes` from its own heap block, so a read past the prefix is a
// read past an allocation; returns the lengths that were accepted.
std::set<size_t> AcceptedPrefixes(const std::vector<uint8_t>& bytes, uint8_t model) {
  std::set<size_t> accepted;
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(length));
    DeviceConfig config = Untouched();
    if (DecodeConfigRecord(cut.data(), cut.size(), model, config)) {
      accepted.insert(length);
    } else {
      EXPECT_EQ(config, Untouched()) << "refused at " << length;
    }
  }
  return accepted;
}

TEST(ConfigRecordBoundsTest, MultiModeRecordCutAnywhereButAtATailFieldIsRefused) {
  DeviceConfig config = FactoryConfig(121);
  config.Programs[0].EitName = "Ev";
  config.Programs[0].EitText = "Tx";
  const auto bytes = EncodeConfigRecord(config, 121);
  const size_t m = bytes.size() - 13;  // the tail: 3 bytes, two 3-byte texts, 4 bytes
  EXPECT_EQ(AcceptedPrefixes(bytes, 121),
            (std::set<size_t>{m, m + 1, m + 2, m + 3, m + 6, m + 9, m + 10, m + 11, m + 12}));
}

TEST(ConfigRecordBoundsTest, ScheduleRecordCutAnywhereButBetweenOptionalPartsIsRefused) {
  DeviceConfig config = FactoryConfig(134);
  config.PlayFileName = "p.ts";
  config.ScheduleCount = 2;
  config.Schedule[0].FileName = "a";
  config.Schedule[1].FileName = "b";
  const auto bytes = EncodeConfigRecord(config, 134);
  // The tail: EchoPlay and "p.ts" (6), PlayRecUsb (1), count (1), two 16-byte entries, IR.
  const size_t m = bytes.size() - 41;
  // A cut right after EchoPlay is refused: its play file name must follow.
  EXPECT_EQ(AcceptedPrefixes(bytes, 134), (std::set<size_t>{m, m + 6, m + 7, m + 40}));
}

TEST(ConfigRecordBoundsTest, RecordsCutAnywhereBeforeTheirOptionalPartAreRefused) {
  for (uint8_t model : {128, 142, 131}) {
    SCOPED_TRACE(static_cast<int>(model));
    DeviceConfig config = FactoryConfig(model);
    config.PlayFileName = "p.ts";
    const auto bytes = EncodeConfigRecord(config, model);
    const auto accepted = AcceptedPrefixes(bytes, model);
    ASSERT_FALSE(accepted.empty());
    // Nothing before LogoName's end, six bytes before the play-file name's end.
    const size_t playFieldsEnd = bytes.size() - (model == 128 ? 1 : 3);
    EXPECT_EQ(*accepted.begin(), playFieldsEnd - 6);
  }
}

TEST(ConfigRecordBoundsTest, EmptyRecordIsRefused) {
  DeviceConfig config = Untouched();
  EXPECT_FALSE(DecodeConfigRecord(nullptr, 0, 121, config));
  EXPECT_FALSE(DecodeConfigRecord(nullptr, 0, 134, config));
  EXPECT_EQ(config, Untouched());
}

TEST(ConfigRecordBoundsTest, ReceivedRecordUpToTheExchangeBufferIsTakenAndLongerRefused) {
  auto bytes = EncodeConfigRecord(FactoryConfig(134), 134);
  bytes.resize(kMaxRecordBytes, 0xEE);  // trailing bytes no layout field claims
  DeviceConfig config;
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, config));
  EXPECT_EQ(config, FactoryConfig(134));

  bytes.push_back(0xEE);
  config = Untouched();
  EXPECT_FALSE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, config));
  EXPECT_EQ(config, Untouched());
}

TEST(ConfigRecordBoundsTest, ReceivedScheduleCountAboveTenIsRefused) {
  DeviceConfig sent = FactoryConfig(134);
  sent.ScheduleCount = 10;
  auto bytes = EncodeConfigRecord(sent, 134);
  DeviceConfig config;
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, config));
  EXPECT_EQ(config.ScheduleCount, 10);

  // Eleven entries: count byte 11 and one more block before the infra-red byte.
  const size_t countAt = bytes.size() - 1 - 10 * 15 - 1;
  ASSERT_EQ(bytes[countAt], 10);
  bytes[countAt] = 11;
  bytes.insert(bytes.end() - 1, {1, 0, 0, 0, 2, 0, 3, 0, 0, 0, 4, 0, 5, 6, 0});
  config = Untouched();
  EXPECT_FALSE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, config));
  EXPECT_EQ(config, Untouched());
}

TEST(ConfigRecordBoundsTest, RecordThatWouldNotFitOrDescribesMissingEntriesIsNotBuilt) {
  struct Case {
    const char* why;
    void (*change)(DeviceConfig&);
  };
  const Case kCases[] = {
      {"eleven entries", [](DeviceConfig& c) { c.ScheduleCount = 11; }},
      {"negative count", [](DeviceConfig& c) { c.ScheduleCount = -1; }},
      {"long logo name", [](DeviceConfig& c) { c.LogoName = std::string(600, 'L'); }},
      {"long entry names",
       [](DeviceConfig& c) {
         c.ScheduleCount = 10;
         for (auto& entry : c.Schedule) {
           entry.FileName = std::string(40, 'f');
         }
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    DeviceConfig config = FactoryConfig(134);
    c.change(config);
    EXPECT_TRUE(EncodeConfigRecord(config, 134).empty());
  }
}

TEST(ConfigRecordBoundsTest, RecordOfExactlyTheBufferSizeIsBuilt) {
  DeviceConfig config = FactoryConfig(121);
  const size_t room = kMaxRecordBytes - EncodeConfigRecord(config, 121).size();
  config.LogoName += std::string(room, 'L');
  EXPECT_EQ(EncodeConfigRecord(config, 121).size(), kMaxRecordBytes);
  config.LogoName += 'L';
  EXPECT_TRUE(EncodeConfigRecord(config, 121).empty());
}

}  // namespace
