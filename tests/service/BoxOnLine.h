#pragma once

#include <memory>
#include <string>
#include <vector>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "service/Md5.h"
#include "service/TransferContext.h"
#include "sim/BoxModel.h"
#include "support/FakeClock.h"
#include "support/RecordingStatusStrip.h"
#include "support/SimPort.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

// Counts what a transfer asks of its host, and checks the order of the asking.
class CountingHost : public TransferHost {
 public:
  void BeginTransfer() override { ++begun; }
  void BetweenBlocks() override {
    if (begun == ended) {
      ++outside;
    }
    ++breaths;
  }
  void EndTransfer() override { ++ended; }
  bool StopRequested() const override { return stopAfter >= 0 && breaths >= stopAfter; }
  int begun = 0;
  int ended = 0;
  int breaths = 0;
  int outside = 0;     // breaths outside a transfer
  int stopAfter = -1;  // breaths after which the user asks to stop; -1 never
};

// An identified simulated box on an in-memory line, a start folder with firmware/, logos/
// and config/, and the transcript of every request the box received, one hex line each.
class BoxOnLine {
 public:
  void Connect(SimOptions options) {
    std::filesystem::create_directories(folder.Path() / "firmware");
    options.transcriptPath = TranscriptPath().string();
    box = std::make_unique<BoxModel>(options, clock);
    link.AttachPort(std::make_unique<SimPort>(*box, clock));
    link.m_bLinkFailed = false;  // a new connection, as opening the link makes one
    link.SetStatusStrip(&strip);
    Identify(link, identity);
    m_taken = ReadTranscript(TranscriptPath()).size();
  }
  // The box answers again after its restart, on a new line as after a reconnection.
  void Reconnect() {
    link.AttachPort(std::make_unique<SimPort>(*box, clock));
    clock.now += 60000;
    Identify(link, identity);
    m_taken = ReadTranscript(TranscriptPath()).size();
  }
  // The requests since Connect (or the last call), as "B0 05 ..." lines.
  std::vector<std::string> NewRequests() {
    const auto lines = ReadTranscript(TranscriptPath());
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(m_taken),
                                   lines.end());
    m_taken = lines.size();
    return fresh;
  }
  // Writes an image file named as the firmware folder expects, its digest its own.
  void AddImage(const std::string& family, const std::string& release,
                const std::vector<uint8_t>& bytes) {
    const auto scratch = folder.WriteFile("scratch.bin", std::string(bytes.begin(), bytes.end()));
    const std::string digest = Md5OfFile(scratch);
    std::filesystem::rename(
        scratch, folder.Path() / "firmware" / (family + "_" + release + "_" + digest + ".bin"));
  }
  // The name the box's line goes by in the transfer context.
  static constexpr const char* kPort = "/dev/sim";
  TransferContext Context(const std::string& modelName, const std::string& hardwareFamily) {
    return TransferContext{link,
                           identity,
                           notices,
                           strip,
                           host,
                           0,
                           (folder.Path() / "firmware").string(),
                           folder.Path().string(),
                           modelName,
                           hardwareFamily,
                           kPort};
  }

  TempFolder folder;
  FakeClock clock;
  std::unique_ptr<BoxModel> box;
  CXmit link{clock};
  BoxIdentity identity;
  RecordingNotices notices;
  RecordingStatusStrip strip;
  CountingHost host;

 private:
  std::filesystem::path TranscriptPath() const { return folder.Path() / "transcript.txt"; }
  size_t m_taken = 0;
};

// Bytes 0, 1, 2, ... as many as asked, wrapping at 256: every block of a transfer differs.
inline std::vector<uint8_t> CountingBytes(size_t n, uint8_t first = 0) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) {
    bytes[i] = static_cast<uint8_t>(first + i);
  }
  return bytes;
}

// One transcript line: the code, then the payload, in hex.
inline std::string RequestLine(const std::vector<uint8_t>& codeAndPayload) {
  std::string line;
  char hex[4];
  for (uint8_t b : codeAndPayload) {
    std::snprintf(hex, sizeof hex, line.empty() ? "%02X" : " %02X", b);
    line += hex;
  }
  return line;
}

// A request line of code, the leading bytes and then the given data.
inline std::string RequestLine(std::vector<uint8_t> lead, const std::vector<uint8_t>& data,
                               size_t from, size_t n) {
  lead.insert(lead.end(), data.begin() + static_cast<std::ptrdiff_t>(from),
              data.begin() + static_cast<std::ptrdiff_t>(from + n));
  return RequestLine(lead);
}
