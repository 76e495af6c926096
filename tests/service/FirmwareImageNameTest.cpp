/*
 * Table test of ParseFirmwareImageName. Each name, whether well formed, short, oddly cased or
 * without an extension, must yield exactly the listed family, release number and digest. A digest
 * keeps its letter case as written.
 */
#include "service/FirmwareImageName.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwareImageNameTest, FamilyReleaseAndDigestFromTheName) {
  const struct {
    const char* name;
    const char* family;
    // The release is 0 when no digits follow the first underscore, as in A_B_05. A_1x gives 1 and
    // A_09 gives 9, so only leading digits count.
    int release;
    const char* digest;
  } kCases[] = {
      {"PX-47_12_4267FC8D1F686C805196D298E5F9C733.bin", "PX-47", 12,
       "4267FC8D1F686C805196D298E5F9C733"},
      {"FWKIT-A_7_x_4267fc8d1f686c805196d298e5f9c733.BIN", "FWKIT-A", 7,
       "4267fc8d1f686c805196d298e5f9c733"},
      {"A_B_05.bin", "A", 0, "A_B_05"},
      {"A_1x.bin", "A", 1, "A_1x"},
      {"A_09.bin", "A", 9, "A_09"},
      {"_15.bin", "", 15, "_15"},
      {"PX-47.bin", "", 0, "PX-47"},
      {"A_", "A", 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const FirmwareImageName parsed = ParseFirmwareImageName(c.name);
    EXPECT_EQ(parsed.family, c.family);
    EXPECT_EQ(parsed.release, c.release);
    EXPECT_EQ(parsed.digest, c.digest);
  }
}

}  // namespace
