#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// The payload of the last 0x50 request; empty when none was sent.
std::vector<uint8_t> LastWrite(const std::filesystem::path& transcript) {
  std::ifstream in(transcript);
  std::string write;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("50")) {
      write = line;
    }
  }
  if (write.empty()) {
    return {};
  }
  std::istringstream bytes(write.substr(2));
  std::vector<uint8_t> payload;
  for (unsigned byte = 0; bytes >> std::hex >> byte;) {
    payload.push_back(static_cast<uint8_t>(byte));
  }
  return payload;
}

// A file written by hand or by another tool, taken with --force, reaches the box as a write
// from the page would send it: frequency out of range as 474000, IP output on LITE hardware
// as DVB-T, no source choice and no DHCP on LITE.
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

  const CommandResult put = RunCommand({BinaryPath("velmora-cli"), "--port", box.FirstLine(),
                                        "config", "put", path.string(), "--force"});
  ASSERT_EQ(put.exitCode, 0) << put.err;
  EXPECT_NE(put.err.find("warning: " + path.string() +
                         ": FrequencyKHz: Enter an integer between 47000 and 862000."),
            std::string::npos)
      << put.err;

  const std::vector<uint8_t> sent = LastWrite(transcript);
  DeviceConfig received;
  ASSERT_TRUE(DecodeWholeConfigRecord(sent.data(), sent.size(), 121, received));
  EXPECT_EQ(received.FrequencyKHz, 474000);
  EXPECT_EQ(received.Mode, 1);
  EXPECT_EQ(received.VideoSource, 0);
  EXPECT_EQ(received.Dhcp, 0);
  EXPECT_EQ(received.HardwareType, 1);
}

std::filesystem::path WriteRecordFile(const std::filesystem::path& path, const DeviceConfig& config,
                                      uint8_t model) {
  const std::vector<uint8_t> bytes = EncodeConfigRecord(config, model);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A file of the box's layout with a value the settings page would refuse is not written
// unless forced; a file that is no model's record is called unreadable. Nothing reaches the
// box in either case.
TEST(ConfigPutTest, FileOutsideThePageNeedsForceAndAnUnreadableFileIsRefused) {
  TempFolder folder;
  const std::filesystem::path transcript = folder.Path() / "t.txt";
  BackgroundProcess box(
      {BinaryPath("velmora-boxsim"), "--model", "134", "--transcript", transcript.string()});
  DeviceConfig odd = FactoryConfig(134);
  odd.Constellation = 3;
  const auto oddFile = WriteRecordFile(folder.Path() / "odd.itc", odd, 134);
  const auto cutFile = folder.WriteFile("cut.itc", std::string(20, 'c'));
  const struct {
    std::filesystem::path file;
    int exitCode;
    std::vector<std::string> said;
  } kCases[] = {
      {oddFile,
       2,
       {oddFile.string() + ": Constellation: Enter an integer between 0 and 2.", "--force",
        "nothing was written"}},
      {cutFile, 1, {cutFile.string() + ": Config. file unreadable", "nothing was written"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file.string());
    const CommandResult put = RunCommand(
        {BinaryPath("velmora-cli"), "--port", box.FirstLine(), "config", "put", c.file.string()});
    EXPECT_EQ(put.exitCode, c.exitCode);
    for (const std::string& text : c.said) {
      EXPECT_NE(put.err.find(text), std::string::npos) << put.err;
    }
    EXPECT_EQ(put.out, "");
  }
  EXPECT_TRUE(LastWrite(transcript).empty());

  const CommandResult forced = RunCommand({BinaryPath("velmora-cli"), "--port", box.FirstLine(),
                                           "config", "put", oddFile.string(), "--force"});
  ASSERT_EQ(forced.exitCode, 0) << forced.err;
  DeviceConfig received;
  const std::vector<uint8_t> sent = LastWrite(transcript);
  ASSERT_TRUE(DecodeWholeConfigRecord(sent.data(), sent.size(), 134, received));
  EXPECT_EQ(received.Constellation, 3);
}

// decode prints a file with a value the page would refuse, and warns; an unreadable file
// fails with its own text.
TEST(ConfigPutTest, DecodeWarnsOfAValueOutsideThePage) {
  TempFolder folder;
  DeviceConfig odd = FactoryConfig(121);
  odd.Mode = 3;
  const auto oddFile = WriteRecordFile(folder.Path() / "odd.vqc", odd, 121);
  const CommandResult decoded = RunCommand(
      {BinaryPath("velmora-cli"), "config", "decode", oddFile.string(), "--model", "121"});
  EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
  EXPECT_NE(decoded.out.find("Mode = 3"), std::string::npos) << decoded.out;
  EXPECT_NE(decoded.err.find("warning: " + oddFile.string() +
                             ": Mode: Enter an integer between 0 and 2."),
            std::string::npos)
      << decoded.err;

  const auto cutFile = folder.WriteFile("cut.vqc", std::string(20, 'c'));
  const CommandResult cut = RunCommand(
      {BinaryPath("velmora-cli"), "config", "decode", cutFile.string(), "--model", "121"});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.err.find(cutFile.string() + ": Config. file unreadable"), std::string::npos)
      << cut.err;
  EXPECT_EQ(cut.out, "");
}

}  // namespace
