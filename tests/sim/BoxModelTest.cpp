#include "sim/BoxModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/Identify.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "record/StatusRecord.h"
#include "support/Hex.h"
#include "support/RecordingStatusStrip.h"
#include "support/SimPort.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

const uint8_t kAllModels[] = {121, 128, 131, 132, 133, 134, 135, 136,
                              137, 138, 139, 140, 141, 142, 143};

// The configurator's link talking to a simulated box through an in-memory line.
class BoxModelTest : public ::testing::Test {
 protected:
  void Connect(SimOptions options) {
    options.transcriptPath = (folder.Path() / "transcript.txt").string();
    box = std::make_unique<BoxModel>(options, clock);
    link.AttachPort(std::make_unique<SimPort>(*box, clock));
  }
  bool Send(uint8_t code, const std::vector<uint8_t>& payload = {}, int timeoutMs = 500) {
    return link.SendCommand(code, payload.data(), payload.size(), timeoutMs);
  }
  std::vector<uint8_t> Reply() const {
    return {link.m_abReply.begin(), link.m_abReply.begin() + link.m_nReplyLen};
  }
  std::vector<std::string> Transcript() const {
    return ReadTranscript(folder.Path() / "transcript.txt");
  }
  static SimOptions Model(uint8_t code, uint8_t firmware = 10, uint8_t hardware = 2) {
    SimOptions options;
    options.modelCode = code;
    options.firmwareVersion = firmware;
    options.hardwareVersion = hardware;
    return options;
  }

  TempFolder folder;
  FakeClock clock;
  CXmit link{clock};
  std::unique_ptr<BoxModel> box;
  RecordingNotices notices;
};

TEST_F(BoxModelTest, EveryModelServesAFactoryRecordThatDecodesWhole) {
  for (uint8_t model : kAllModels) {
    SCOPED_TRACE(int{model});
    Connect(Model(model));
    ASSERT_TRUE(Send(kCmdReadConfig));
    DeviceConfig config;
    ASSERT_TRUE(DecodeConfigRecord(link.m_abReply.data(), static_cast<size_t>(link.m_nReplyLen),
                                   model, config));
    EXPECT_EQ(Reply(), EncodeConfigRecord(FactoryConfig(model), model));
  }
}

TEST_F(BoxModelTest, WrittenRecordIsReadBack) {
  Connect(Model(134));
  DeviceConfig config = FactoryConfig(134);
  config.Programs[0].Lcn = 42;
  const auto record = EncodeConfigRecord(config, 134);
  ASSERT_TRUE(Send(kCmdWriteConfig, record));
  ASSERT_TRUE(Send(kCmdReadConfig));
  EXPECT_EQ(Reply(), record);
}

TEST_F(BoxModelTest, RecordThatDoesNotDecodeIsRefusedAndTheOldOneKept) {
  Connect(Model(134));
  ASSERT_TRUE(Send(kCmdReadConfig));
  const auto before = Reply();
  EXPECT_FALSE(Send(kCmdWriteConfig, Hex("01 02 03")));
  EXPECT_FALSE(link.m_bLinkFailed);
  ASSERT_TRUE(Send(kCmdReadConfig));
  EXPECT_EQ(Reply(), before);
}

TEST_F(BoxModelTest, StatusRecordParsesForOneAndTwoProgramModels) {
  const struct {
    uint8_t model;
    bool twoPrograms;
    bool fileList;
  } kCases[] = {{121, false, false}, {128, false, false}, {134, false, true}, {142, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(int{c.model});
    Connect(Model(c.model));
    ASSERT_TRUE(Send(kCmdPlayerAction, {1}, 1000));
    ASSERT_TRUE(Send(kCmdReadStatus));
    DeviceStatus status;
    ASSERT_TRUE(ParseStatusRecord(link.m_abReply.data(), static_cast<size_t>(link.m_nReplyLen),
                                  c.model, notices, status));
    EXPECT_EQ(status.Programs[0].InputLines, 1080);
    EXPECT_EQ(status.Programs[0].UsbState, 2) << "playing after the play action";
    EXPECT_EQ(status.Programs[1].InputLines, c.twoPrograms ? 1080 : 0);
    EXPECT_EQ(status.FileListPresent, c.fileList);
    if (c.fileList) {
      EXPECT_EQ(status.FileNames,
                (std::vector<std::string>{"CONCERT.TS", "NEWS_1900.TS", "DEMO.TS"}));
    }
    EXPECT_GE(status.ClockYear, 2024);
  }
}

TEST_F(BoxModelTest, ClockSetIsReportedInTheStatus) {
  Connect(Model(134));
  ASSERT_TRUE(SetBoxClock(link, {2031, 7, 14, 9, 5, 0}));
  ASSERT_TRUE(Send(kCmdReadStatus));
  DeviceStatus status;
  ASSERT_TRUE(ParseStatusRecord(link.m_abReply.data(), static_cast<size_t>(link.m_nReplyLen), 134,
                                notices, status));
  EXPECT_EQ(status.ClockYear, 2031);
  EXPECT_EQ(status.ClockMonth, 7);
  EXPECT_EQ(status.ClockDay, 14);
  EXPECT_EQ(status.ClockHour, 9);
}

TEST_F(BoxModelTest, LogFilesAreReadInChunks) {
  Connect(Model(121));
  const int32_t size = OpenBoxFileRead(link, "/logFile");
  ASSERT_GT(size, 0);
  const std::vector<uint8_t> expected = box->Storage().files["/logFile"];
  std::vector<uint8_t> content;
  while (static_cast<int32_t>(content.size()) < size) {
    ASSERT_TRUE(Send(kCmdBoxFile, {kFileRead, 0x10, 0x00}));  // 16 bytes a time
    const auto chunk = Reply();
    ASSERT_FALSE(chunk.empty());
    content.insert(content.end(), chunk.begin(), chunk.end());
  }
  EXPECT_TRUE(Send(kCmdBoxFile, {kFileClose}, 5000));
  EXPECT_EQ(content, expected);
  EXPECT_EQ(OpenBoxFileRead(link, "/no-such-file"), -1);
}

TEST_F(BoxModelTest, FileWrittenInPiecesLandsWhole) {
  Connect(Model(121));
  ASSERT_TRUE(OpenBoxFileWrite(link, "/mnt/logo.dg1"));
  ASSERT_TRUE(Send(kCmdBoxFile, {kFileAppend, 'a', 'b'}));
  ASSERT_TRUE(Send(kCmdBoxFile, {kFileAppend, 'c'}));
  ASSERT_TRUE(Send(kCmdBoxFile, {kFileClose}, 5000));
  EXPECT_EQ(box->Storage().files["/mnt/logo.dg1"], Hex("61 62 63"));
  EXPECT_FALSE(Send(kCmdBoxFile, {kFileAppend, 'd'})) << "no file open any more";
}

TEST_F(BoxModelTest, AreasAreSelectedFilledAndCommitted) {
  Connect(Model(134));
  EXPECT_FALSE(CommitArea(link)) << "nothing selected";
  ASSERT_TRUE(SelectArea(link, 750));
  const uint8_t logo[] = {1, 2, 3, 4};
  ASSERT_TRUE(WriteAreaData(link, logo, 2));
  ASSERT_TRUE(WriteAreaData(link, logo + 2, 2));
  ASSERT_TRUE(CommitArea(link));
  EXPECT_EQ(box->Storage().areas[750], Hex("01 02 03 04"));
}

TEST_F(BoxModelTest, ShellCommandsAndEdidAreRecorded) {
  Connect(Model(121));
  ASSERT_TRUE(RunShellCommand(link, "umount /mnt"));
  ASSERT_TRUE(RunShellCommand(link, "sync"));
  ASSERT_TRUE(Send(kCmdBoxFile, {}, 5000));
  EXPECT_EQ(box->ShellCommands(), (std::vector<std::string>{"umount /mnt", "sync"}));
  EXPECT_EQ(box->EdidProgrammings(), 1);
}

TEST_F(BoxModelTest, RestartIsSilentForAWhileThenAnswersWithTheNewFirmware) {
  SimOptions options = Model(121, 25);
  options.restartSilenceMs = 3000;
  options.nextFirmwareVersion = 26;
  Connect(options);
  BoxIdentity identity;
  ASSERT_TRUE(Send(kCmdBlockFirmware, {kFirmwareBegin}, 1000));
  const std::vector<uint8_t> image(3000, 0x02);
  ASSERT_TRUE(link.SendBulkBlock(0, image.data(), 2048));
  EXPECT_FALSE(link.SendBulkBlock(4096, image.data(), 952)) << "a gap is refused";
  ASSERT_TRUE(link.SendBulkBlock(2048, image.data(), 952));
  ASSERT_TRUE(Send(kCmdBlockFirmware, {kFirmwareFinish}, 50000));
  ASSERT_TRUE(Send(kCmdRestart));
  EXPECT_FALSE(Identify(link, identity)) << "silent while restarting";
  clock.now += 3000;
  ASSERT_TRUE(Identify(link, identity));
  EXPECT_EQ(identity.FirmwareVersion, 26);
}

TEST_F(BoxModelTest, AreaFirmwareNeedsAValidContainerAndHardwareVersionFollowsItsArea) {
  SimOptions options = Model(134, 20, 4);
  options.restartSilenceMs = 0;
  Connect(options);
  std::vector<uint8_t> container = {'P', 'F', 'Z', 'J', 3, 0, 0, 0, 10, 20, 30, 60, 0, 0, 0};
  ASSERT_TRUE(SelectArea(link, 752));
  ASSERT_TRUE(WriteAreaData(link, container.data(), static_cast<uint16_t>(container.size())));
  ASSERT_TRUE(CommitArea(link));
  ASSERT_TRUE(SelectArea(link, 751));
  const uint8_t hardware = 9;
  ASSERT_TRUE(WriteAreaData(link, &hardware, 1));
  ASSERT_TRUE(CommitArea(link));
  ASSERT_TRUE(Send(kCmdRestart));
  BoxIdentity identity;
  ASSERT_TRUE(Identify(link, identity));
  EXPECT_EQ(identity.FirmwareVersion, 21);
  EXPECT_EQ(identity.HardwareVersion, 9);

  container.back() = 1;  // wrong byte sum: no new firmware
  ASSERT_TRUE(SelectArea(link, 752));
  ASSERT_TRUE(WriteAreaData(link, container.data(), static_cast<uint16_t>(container.size())));
  ASSERT_TRUE(CommitArea(link));
  ASSERT_TRUE(Send(kCmdRestart));
  ASSERT_TRUE(Identify(link, identity));
  EXPECT_EQ(identity.FirmwareVersion, 21);
}

// Model 142 gets no version byte: after the restart it reports the release its hardware
// image's header names, and keeps its version when the header names none.
TEST_F(BoxModelTest, Model142TakesItsHardwareVersionFromTheImageHeader) {
  const struct {
    const char* header;
    int hardwareAfter;
  } kCases[] = {
      {"FWKIT-C_04 image", 4}, {"FWKIT-C_12______", 12}, {"no release here.", 3},
      {"FWKIT-C_x4 image", 3}, {"FWKIT-C", 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header);
    SimOptions options = Model(142, 12, 3);
    options.restartSilenceMs = 0;
    Connect(options);
    std::vector<uint8_t> image(c.header, c.header + std::strlen(c.header));
    image.resize(600, 0x5A);
    ASSERT_TRUE(SelectArea(link, 620));
    ASSERT_TRUE(WriteAreaData(link, image.data(), 512));
    ASSERT_TRUE(WriteAreaData(link, image.data() + 512, 88));
    ASSERT_TRUE(CommitArea(link));
    BoxIdentity identity;
    ASSERT_TRUE(Identify(link, identity));
    EXPECT_EQ(identity.HardwareVersion, 3) << "not before the restart";
    ASSERT_TRUE(Send(kCmdRestart));
    ASSERT_TRUE(Identify(link, identity));
    EXPECT_EQ(identity.HardwareVersion, c.hardwareAfter);
  }
}

TEST_F(BoxModelTest, CommandsOutsideTheModelAreRefused) {
  Connect(Model(134));
  EXPECT_FALSE(Send(kCmdBlockFirmware, {kFirmwareBegin}, 1000));
  Connect(Model(121));
  EXPECT_FALSE(SelectArea(link, 0));
  EXPECT_FALSE(Send(0x60));
  EXPECT_FALSE(link.m_bLinkFailed) << "refusals are answers";
}

TEST_F(BoxModelTest, FaultOptions) {
  SimOptions options = Model(142);
  options.refusedCodes = {kCmdReadStatus};
  options.silentAfter = 3;
  Connect(options);
  EXPECT_FALSE(Send(kCmdReadStatus));
  EXPECT_FALSE(link.m_bLinkFailed);
  EXPECT_TRUE(Send(kCmdIdentify));
  EXPECT_TRUE(Send(kCmdIdentify));
  EXPECT_FALSE(Send(kCmdIdentify)) << "fourth request meets silence";
  EXPECT_TRUE(link.m_bLinkFailed);
}

TEST_F(BoxModelTest, TranscriptHoldsEveryRequest) {
  Connect(Model(134));
  ASSERT_TRUE(Send(kCmdIdentify));
  ASSERT_TRUE(SelectArea(link, 620));
  EXPECT_EQ(Transcript(), (std::vector<std::string>{"10", "B0 00 6C 02"}));
}

}  // namespace
