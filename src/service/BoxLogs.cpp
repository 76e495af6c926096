#include "service/BoxLogs.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "link/BoxCommands.h"
#include "link/CXmit.h"
#include "link/CommandCodes.h"
#include "service/Notices.h"
#include "service/StatusStrip.h"
#include "service/TransferHost.h"

namespace {

constexpr int32_t kUploadMessageMs = 1000;

bool RequestChunk(CXmit& link, int32_t n) {
  const uint8_t payload[] = {kFileRead, static_cast<uint8_t>(n & 0xFF),
                             static_cast<uint8_t>(n >> 8)};
  return link.SendCommand(kCmdBoxFile, payload, sizeof payload, kFileReadTimeoutMs);
}

void CloseBoxFile(CXmit& link) {
  const uint8_t payload[] = {kFileClose};
  link.SendCommand(kCmdBoxFile, payload, sizeof payload, kFileCloseTimeoutMs);
}

// The chunk loop between opening and closing the box file; appends to out and fills in
// what was copied.
void CopyChunks(CXmit& link, StatusStrip& strip, TransferHost& host, std::ofstream& out,
                BoxFileFetch& fetch) {
  const int32_t size = fetch.size;
  for (int32_t offset = 0; offset < size; offset += kFileReadMax) {
    const int32_t n = std::min<int32_t>(size - offset, kFileReadMax);
    fetch.lastRequestOk = RequestChunk(link, n);
    strip.SetProgress(size, offset + n);
    if (!fetch.lastRequestOk) {
      break;
    }
    // The reply buffer still holds older bytes past the reply's own length.
    const int32_t carried = std::clamp<int32_t>(link.m_nReplyLen, 0, n);
    out.write(reinterpret_cast<const char*>(link.m_abReply.data()), carried);
    fetch.copied += carried;
    host.BetweenBlocks();
    if (carried < n) {
      break;
    }
  }
}

}  // namespace

BoxFileFetch FetchBoxFile(CXmit& link, StatusStrip& strip, TransferHost& host,
                          const std::string& remoteName, const std::filesystem::path& localPath,
                          int index, int count) {
  BoxFileFetch fetch;
  std::error_code ignored;
  const bool existed = std::filesystem::exists(localPath, ignored);
  std::ofstream out(localPath, std::ios::binary | std::ios::app);
  fetch.localOpened = out.is_open();
  if (!fetch.localOpened) {
    return fetch;
  }
  fetch.size = OpenBoxFileRead(link, remoteName);
  if (fetch.size > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Uploading file %d/%d...", index, count);
    strip.ShowStatusMessage(text, kUploadMessageMs, false);
    host.BeginTransfer();
    CopyChunks(link, strip, host, out, fetch);
    CloseBoxFile(link);
    host.EndTransfer();
  }
  out.close();
  if (!existed && fetch.copied == 0) {
    std::filesystem::remove(localPath, ignored);
  }
  return fetch;
}

std::string BoxLogFileName(const BoxClock& when) {
  char name[64];
  std::snprintf(name, sizeof name, "LOG_%04d%02d%02d_%02d%02d%02d.txt", when.year, when.month,
                when.day, when.hour, when.minute, when.second);
  return name;
}

bool BoxLogSave::Saved() const {
  return std::any_of(logs.begin(), logs.end(),
                     [](const BoxFileFetch& log) { return log.copied > 0; });
}

const char* BoxLogSave::BrokenLog() const {
  for (size_t k = 0; k < logs.size(); ++k) {
    if (logs[k].BrokeOff()) {
      return kBoxLogNames[k];
    }
  }
  return nullptr;
}

BoxLogSave CopyBoxLogs(CXmit& link, StatusStrip& strip, TransferHost& host,
                       const std::filesystem::path& folder, const LocalTimeSource& now) {
  BoxLogSave save;
  save.path = folder / BoxLogFileName(now());
  const int count = static_cast<int>(kBoxLogNames.size());
  for (int k = 0; k < count; ++k) {
    save.logs[static_cast<size_t>(k)] = FetchBoxFile(
        link, strip, host, kBoxLogNames[static_cast<size_t>(k)], save.path, k + 1, count);
  }
  return save;
}

std::string BoxLogSaveText(const BoxLogSave& save) {
  const std::string path = save.path.string();
  if (!save.logs[0].localOpened) {
    return "Logs not saved: " + path + " cannot be written";
  }
  if (!save.Saved()) {
    return "No logs saved: neither log file could be read from the box";
  }
  if (const char* broken = save.BrokenLog()) {
    return "Logs saved into " + path + ", but the file is incomplete: the copy of " +
           std::string(broken) + " broke off";
  }
  return "Logs saved into " + path;
}

void SaveBoxLogs(CXmit& link, StatusStrip& strip, Notices& notices, TransferHost& host,
                 const std::string& logFolder, const LocalTimeSource& now) {
  notices.MessageBox(BoxLogSaveText(CopyBoxLogs(link, strip, host, logFolder, now)), "");
}
