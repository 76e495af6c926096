// Copying the box's logs, byte for byte against a simulated box on an in-memory line; what
// the box received is read from its transcript.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "link/CXmit.h"
#include "link/FrameCodec.h"
#include "service/BoxLogs.h"
#include "service/TransferHost.h"
#include "sim/BoxModel.h"
#include "support/FakeClock.h"
#include "support/RecordingStatusStrip.h"
#include "support/ScriptedLink.h"
#include "support/SimPort.h"
#include "support/TempFolder.h"

namespace {

constexpr BoxClock kSaturday{2024, 2, 3, 9, 5, 7};

class CountingHost : public TransferHost {
 public:
  void BeginTransfer() override { calls += "B"; }
  void BetweenBlocks() override { calls += "."; }
  void EndTransfer() override { calls += "E"; }
  std::string calls;
};

std::string Bytes(size_t n, char fill) {
  return std::string(n, fill);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BoxLogsTest : public testing::Test {
 protected:
  void Connect(SimOptions options = {}) {
    options.transcriptPath = Transcript().string();
    m_box = std::make_unique<BoxModel>(options, m_clock);
    m_link.AttachPort(std::make_unique<SimPort>(*m_box, m_clock));
    m_link.m_bLinkFailed = false;  // a new connection, as opening the link makes one
  }
  std::filesystem::path Transcript() const { return m_folder.Path() / "transcript.txt"; }
  std::vector<std::string> Requests() const {
    std::ifstream in(Transcript());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  void SetLog(const std::string& name, const std::string& content) {
    m_box->Storage().files[name] = std::vector<uint8_t>(content.begin(), content.end());
  }
  std::filesystem::path Logs() const { return m_folder.Path() / "logs"; }
  BoxLogSave Copy() {
    std::filesystem::create_directories(Logs());
    return CopyBoxLogs(m_link, m_strip, m_host, Logs(), [] { return kSaturday; });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : m_strip.messages) {
      EXPECT_EQ(message.durationMs, 1000);
      EXPECT_FALSE(message.block);
      texts.push_back(message.text);
    }
    return texts;
  }

  TempFolder m_folder;
  FakeClock m_clock;
  std::unique_ptr<BoxModel> m_box;
  CXmit m_link{m_clock};
  RecordingStatusStrip m_strip;
  CountingHost m_host;
};

using Lines = std::vector<std::string>;

TEST_F(BoxLogsTest, FileIsNamedAfterTheMomentInTheLogFolder) {
  EXPECT_EQ(BoxLogFileName(kSaturday), "LOG_20240203_090507.txt");
  EXPECT_EQ(BoxLogFileName({2026, 12, 15, 23, 59, 0}), "LOG_20261215_235900.txt");
  Connect();
  const BoxLogSave save = Copy();
  EXPECT_EQ(save.path, Logs() / "LOG_20240203_090507.txt");
  EXPECT_TRUE(std::filesystem::exists(save.path));
}

TEST_F(BoxLogsTest, OlderLogComesFirstInOneFile) {
  Connect();
  SetLog("/logFile.0", "old line\n");
  SetLog("/logFile", "new line\n");
  const BoxLogSave save = Copy();
  EXPECT_EQ(FileText(save.path), "old line\nnew line\n");
  EXPECT_EQ(Messages(), (Lines{"Uploading file 1/2...", "Uploading file 2/2..."}));
  EXPECT_EQ(Requests(), (Lines{"A0 01 2F 6C 6F 67 46 69 6C 65 2E 30 00", "A0 03 09 00", "A0 02",
                               "A0 01 2F 6C 6F 67 46 69 6C 65 00", "A0 03 09 00", "A0 02"}));
  EXPECT_TRUE(save.Saved());
  EXPECT_EQ(save.BrokenLog(), nullptr);
  EXPECT_EQ(BoxLogSaveText(save, 0), "Logs saved into " + save.path.string());
  EXPECT_EQ(m_host.calls, "B.EB.E");
}

TEST_F(BoxLogsTest, BoxWithoutOlderLogGivesOnlyTheNewOne) {
  Connect();
  m_box->Storage().files.erase("/logFile.0");
  SetLog("/logFile", "only\n");
  const BoxLogSave save = Copy();
  EXPECT_EQ(FileText(save.path), "only\n");
  EXPECT_EQ(Messages(), Lines{"Uploading file 2/2..."});
  // A file the box would not open is not closed either.
  EXPECT_EQ(Requests(), (Lines{"A0 01 2F 6C 6F 67 46 69 6C 65 2E 30 00",
                               "A0 01 2F 6C 6F 67 46 69 6C 65 00", "A0 03 05 00", "A0 02"}));
  EXPECT_EQ(BoxLogSaveText(save, 0), "Logs saved into " + save.path.string());
}

TEST_F(BoxLogsTest, LongLogIsReadInChunksOf2048WithProgress) {
  Connect();
  std::string log;
  for (int k = 0; log.size() < 5000; ++k) {
    log += static_cast<char>('a' + k % 26);
  }
  SetLog("/logFile.0", log);
  std::filesystem::create_directories(Logs());
  const BoxFileFetch fetch =
      FetchBoxFile(m_link, m_strip, m_host, "/logFile.0", Logs() / "one.txt", 1, 2);
  EXPECT_TRUE(fetch.lastRequestOk);
  EXPECT_EQ(fetch.size, 5000);
  EXPECT_EQ(fetch.copied, 5000);
  EXPECT_EQ(FileText(Logs() / "one.txt"), log);
  const Lines requests = Requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[1], "A0 03 00 08");
  EXPECT_EQ(requests[2], "A0 03 00 08");
  EXPECT_EQ(requests[3], "A0 03 88 03");
  EXPECT_EQ(requests[4], "A0 02");
  ASSERT_EQ(m_strip.progress.size(), 3u);
  const int32_t positions[] = {2048, 4096, 5000};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(m_strip.progress[k].total, 5000);
    EXPECT_EQ(m_strip.progress[k].position, positions[k]);
  }
  EXPECT_EQ(m_host.calls, "B...E");
}

TEST_F(BoxLogsTest, TwoSavesInOneSecondAppendToOneFile) {
  Connect();
  SetLog("/logFile.0", "a\n");
  SetLog("/logFile", "b\n");
  Copy();
  const BoxLogSave second = Copy();
  EXPECT_EQ(FileText(second.path), "a\nb\na\nb\n");
}

// Neither log read: the user is told so, and no empty file is left behind; a file of an
// earlier save in the same second is kept as it was.
TEST_F(BoxLogsTest, NoLogOnTheBoxSavesNothingAndLeavesNoFile) {
  Connect();
  m_box->Storage().files.clear();
  const BoxLogSave save = Copy();
  EXPECT_FALSE(save.Saved());
  EXPECT_FALSE(std::filesystem::exists(save.path));
  EXPECT_EQ(BoxLogSaveText(save, 0), "No logs saved: neither log file could be read from the box");
  EXPECT_TRUE(Messages().empty());

  std::ofstream(save.path, std::ios::binary) << "earlier\n";
  Copy();
  EXPECT_EQ(FileText(save.path), "earlier\n");
}

TEST_F(BoxLogsTest, EmptyLogIsNotReadAndNotClosed) {
  Connect();
  SetLog("/logFile.0", "");
  const BoxFileFetch fetch =
      FetchBoxFile(m_link, m_strip, m_host, "/logFile.0", m_folder.Path() / "x.txt", 1, 2);
  EXPECT_FALSE(fetch.lastRequestOk);
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "x.txt"));
  EXPECT_EQ(m_host.calls, "");
}

TEST_F(BoxLogsTest, UnwritableFolderAsksTheBoxNothing) {
  Connect();
  const BoxLogSave save =
      CopyBoxLogs(m_link, m_strip, m_host, m_folder.Path() / "missing", [] { return kSaturday; });
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(save.Saved());
  EXPECT_EQ(BoxLogSaveText(save, 0),
            "Logs not saved: " + save.path.string() + " cannot be written");
}

// The box stops answering after the first chunk: what came stays, the close is still sent,
// and the user learns that the file is incomplete.
TEST_F(BoxLogsTest, TransferThatBreaksOffKeepsItsChunksAndSaysIncomplete) {
  SimOptions options;
  options.silentAfter = 2;
  Connect(options);
  SetLog("/logFile.0", Bytes(5000, 'x'));
  const BoxLogSave save = Copy();
  EXPECT_FALSE(save.logs[0].lastRequestOk);
  EXPECT_EQ(save.logs[0].copied, 2048);
  EXPECT_EQ(FileText(save.path), Bytes(2048, 'x'));
  const Lines requests = Requests();
  ASSERT_GE(requests.size(), 5u);
  EXPECT_EQ(requests[2], "A0 03 00 08");
  EXPECT_EQ(requests[3], "A0 03 00 08");  // the second attempt of the same request
  EXPECT_EQ(requests[4], "A0 02");
  EXPECT_TRUE(m_link.m_bLinkFailed);
  EXPECT_STREQ(save.BrokenLog(), "/logFile.0");
  EXPECT_EQ(BoxLogSaveText(save, 0),
            "Logs incomplete: the copy of /logFile.0 broke off; what arrived is in " +
                save.path.string());
  // The progress counts what arrived, never the size the box announced.
  ASSERT_FALSE(m_strip.progress.empty());
  EXPECT_EQ(m_strip.progress.back().total, 5000);
  EXPECT_EQ(m_strip.progress.back().position, 2048);
}

// The box stops answering before any log arrived: it is not said to have no logs. Requests:
// open, read and close of /logFile.0, then the same for /logFile.
TEST_F(BoxLogsTest, BoxSilentBeforeAnyLogArrivedIsToldSo) {
  const struct {
    const char* why;
    int silentAfter;
    std::set<int> refused;
  } kCases[] = {
      {"silent at the first open", 0, {}},
      {"no older log, silent at the newer one's open", 1, {1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    SimOptions options;
    options.silentAfter = c.silentAfter;
    options.refusedRequests = c.refused;
    Connect(options);
    const BoxLogSave save = Copy();
    EXPECT_FALSE(save.Saved());
    EXPECT_FALSE(std::filesystem::exists(save.path));
    EXPECT_EQ(BoxLogSaveText(save, 0), "No logs saved: the box stopped answering");
  }
}

// A log the box answers it does not have is no fault; a step the box leaves unanswered or
// refuses is: the copy is incomplete, whichever log and step it hits. Requests: open, read and
// close of /logFile.0, then the same for /logFile.
TEST_F(BoxLogsTest, BoxThatStopsOrRefusesAStepIsNotALogItDoesNotHave) {
  const struct {
    const char* why;
    int silentAfter;
    std::set<int> refused;
    const char* content;
    const char* broken;  // null: the save is whole
  } kCases[] = {
      {"silent at the first log's close", 2, {}, "old line\n", "/logFile.0"},
      {"silent before /logFile", 3, {}, "old line\n", "/logFile"},
      {"silent at the second log's close", 5, {}, "old line\nnew line\n", "/logFile"},
      {"first log's close refused", -1, {3}, "old line\nnew line\n", "/logFile.0"},
      {"/logFile refused: the box has none", -1, {4}, "old line\n", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    SimOptions options;
    options.silentAfter = c.silentAfter;
    options.refusedRequests = c.refused;
    Connect(options);
    SetLog("/logFile.0", "old line\n");
    SetLog("/logFile", "new line\n");
    const BoxLogSave save = Copy();
    EXPECT_EQ(FileText(save.path), c.content);
    EXPECT_TRUE(save.Saved());
    if (c.broken) {
      EXPECT_STREQ(save.BrokenLog(), c.broken);
      EXPECT_EQ(BoxLogSaveText(save, 0), std::string("Logs incomplete: the copy of ") + c.broken +
                                             " broke off; what arrived is in " +
                                             save.path.string());
    } else {
      EXPECT_EQ(save.BrokenLog(), nullptr);
      EXPECT_EQ(BoxLogSaveText(save, 0), "Logs saved into " + save.path.string());
    }
    std::filesystem::remove(save.path);
  }
}

std::vector<uint8_t> Accepted(const std::vector<uint8_t>& payload) {
  return EncodeFrame(kStatusAccepted, payload);
}

// A reply shorter than the chunk asked for adds only its own bytes, never what an earlier
// reply left in the buffer, and ends the copy.
TEST(BoxFileShortReplyTest, ShortReplyAddsOnlyItsBytesAndEndsTheCopy) {
  TempFolder folder;
  ScriptedLink line;
  line.port->Answer(Accepted({0x88, 0x13, 0, 0}));  // 5000 bytes
  line.port->Answer(Accepted(std::vector<uint8_t>(2048, 'a')));
  line.port->Answer(Accepted(std::vector<uint8_t>(10, 'b')));
  line.port->Answer(Accepted({}));
  CountingHost host;
  const auto path = folder.Path() / "short.txt";
  const BoxFileFetch fetch = FetchBoxFile(line.link, line.strip, host, "/logFile", path, 2, 2);
  EXPECT_EQ(FileText(path), Bytes(2048, 'a') + Bytes(10, 'b'));
  EXPECT_EQ(fetch.copied, 2058);
  EXPECT_TRUE(fetch.BrokeOff());
  // The progress stops at what arrived, not at the size announced nor at the chunks asked for.
  ASSERT_FALSE(line.strip.progress.empty());
  EXPECT_EQ(line.strip.progress.back().total, 5000);
  EXPECT_EQ(line.strip.progress.back().position, 2058);
  ASSERT_EQ(line.port->requests.size(), 4u);
  EXPECT_EQ(line.port->requests[3], (std::vector<uint8_t>{0x02}));
  EXPECT_EQ(host.calls, "B..E");
}

TEST_F(BoxLogsTest, LogButtonTellsTheUserWhereTheLogsWent) {
  Connect();
  RecordingNotices notices;
  std::filesystem::create_directories(Logs());
  SaveBoxLogs(m_link, m_strip, notices, m_host, Logs().string(), 0, [] { return kSaturday; });
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text,
            "Logs saved into " + (Logs() / "LOG_20240203_090507.txt").string());
}

}  // namespace
