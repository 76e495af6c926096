#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/ConfigRecord.h"
#include "config/FactoryConfig.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

std::vector<uint8_t> LastWrite(const std::filesystem::path& transcript) {
  std::ifstream in(transcript);
  std::string write;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("50")) {
      write = line;
    }
  }
  std::istringstream bytes(write.substr(2));
  std::vector<uint8_t> payload;
  for (unsigned byte = 0; bytes >> std::hex >> byte;) {
    payload.push_back(static_cast<uint8_t>(byte));
  }
  return payload;
}

// A file written by hand or by another tool reaches the box as a write from the page would
// send it: frequency out of range as 474000, IP output on LITE hardware as DVB-T, no source
// choice and no DHCP on LITE.
TEST(ConfigPutTest, FileIsSentWithTheCorrectionsOfAWrite) {
  TempFolder folder;
  const std::filesystem::path transcript = folder.Path() / "t.txt";
  BackgroundProcess box(
      {BinaryPath("velmora-boxsim"), "--model", "121", "--transcript", transcript.string()});
  DeviceConfig uncorrected = FactoryConfig(121);
  uncorrected.FrequencyKHz = 900000;
  uncorrected.HardwareType = 1;
  uncorrected.Mode = 0;
  uncorrected.VideoSource = 2;
  uncorrected.Dhcp = 1;
  const std::vector<uint8_t> file = EncodeConfigRecord(uncorrected, 121);
  ASSERT_FALSE(file.empty());
  const std::filesystem::path path = folder.Path() / "hand.vqc";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  const CommandResult put = RunCommand(
      {BinaryPath("velmora-cli"), "--port", box.FirstLine(), "config", "put", path.string()});
  ASSERT_EQ(put.exitCode, 0) << put.err;

  const std::vector<uint8_t> sent = LastWrite(transcript);
  DeviceConfig received;
  ASSERT_TRUE(DecodeWholeConfigRecord(sent.data(), sent.size(), 121, received));
  EXPECT_EQ(received.FrequencyKHz, 474000);
  EXPECT_EQ(received.Mode, 1);
  EXPECT_EQ(received.VideoSource, 0);
  EXPECT_EQ(received.Dhcp, 0);
  EXPECT_EQ(received.HardwareType, 1);
}

}  // namespace
