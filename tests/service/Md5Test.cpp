#include "service/Md5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "service/Md5Context.h"
#include "support/TempFolder.h"

namespace {

struct DigestCase {
  std::string content;
  const char* digest;
};

// Bytes 0, 1, ..., 250, 0, 1, ...: no two 64-byte blocks alike, so a block fed twice or
// skipped changes the digest.
std::string CountingBytes(size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = static_cast<char>(i % 251);
  }
  return bytes;
}

void ExpectFileDigests(const DigestCase& c) {
  TempFolder folder;
  SCOPED_TRACE(testing::Message() << c.content.size() << " bytes");
  EXPECT_EQ(Md5OfFile(folder.WriteFile("image.bin", c.content)), c.digest);
  // The bytes held in memory, as an image is checked before it is sent.
  EXPECT_EQ(Md5OfBytes(std::vector<uint8_t>(c.content.begin(), c.content.end())), c.digest);
}

TEST(Md5OfFileTest, GivesTheTestSuiteDigestsInUpperCase) {
  const DigestCase kCases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
       "0",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& c : kCases) {
    ExpectFileDigests(c);
  }
}

TEST(Md5OfFileTest, PaddingBoundaries) {
  const DigestCase kCases[] = {
      {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
      {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
      {std::string(63, 'a'), "B06521F39153D618550606BE297466D5"},
      {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
      {std::string(65, 'a'), "C743A45E0D2E6A95CB859ADAE0248435"},
  };
  for (const auto& c : kCases) {
    ExpectFileDigests(c);
  }
}

TEST(Md5OfFileTest, FilesAroundAndBeyondOneReadBlock) {
  const DigestCase kCases[] = {
      {CountingBytes(16384), "E7B11E9C017496EC667C7BF8909D0E2D"},
      {CountingBytes(16385), "D94C23717801D8E74AA41E12176CC48F"},
      {CountingBytes(40000), "F8538691D5889B475519B3120A8A1281"},
  };
  for (const auto& c : kCases) {
    ExpectFileDigests(c);
  }
}

TEST(Md5OfFileTest, FileThatCannotBeOpenedGivesEmptyText) {
  TempFolder folder;
  EXPECT_EQ(Md5OfFile(folder.Path() / "missing.bin"), "");
}

std::string HexOf(const Md5Context::Digest& digest) {
  std::string text;
  char pair[3];
  for (uint8_t byte : digest) {
    std::snprintf(pair, sizeof pair, "%02X", byte);
    text += pair;
  }
  return text;
}

// Pieces that start and end inside a 64-byte block, on its edge, and span several blocks.
TEST(Md5ContextTest, AnySplitOfTheInputGivesTheDigestOfTheWhole) {
  const std::string content = CountingBytes(40000);
  const size_t kPieceSizes[] = {1, 7, 63, 64, 65, 1000, 16384};
  for (size_t piece : kPieceSizes) {
    SCOPED_TRACE(testing::Message() << "pieces of " << piece);
    Md5Context context;
    for (size_t offset = 0; offset < content.size(); offset += piece) {
      const size_t n = std::min(piece, content.size() - offset);
      context.Update(reinterpret_cast<const uint8_t*>(content.data()) + offset, n);
    }
    EXPECT_EQ(HexOf(context.Finish()), "F8538691D5889B475519B3120A8A1281");
  }
}

}  // namespace
