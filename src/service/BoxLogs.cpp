#include "service/BoxLogs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/BoxCommands.h"
#include "link/CXmit.h"
#include "link/CommandCodes.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "service/TransferHost.h"

namespace {

constexpr int32_t kUploadMessageMs = 1000;

// A local file as it was before a copy began, so that a copy the file cannot take leaves it so.
struct LocalFileState {
  bool existed = false;
  std::uintmax_t size = 0;
};

LocalFileState StateOf(const std::filesystem::path& path) {
  LocalFileState state;
  std::error_code error;
  state.existed = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  if (std::filesystem::is_regular_file(path, error)) {
    state.size = std::filesystem::file_size(path, error);
  }
  return state;
}

void PutBack(const std::filesystem::path& path, const LocalFileState& before) {
  std::error_code ignored;
  if (!before.existed) {
    std::filesystem::remove(path, ignored);
  } else if (std::filesystem::is_regular_file(path, ignored)) {
    std::filesystem::resize_file(path, before.size, ignored);
  }
}

// The file streams leave the system's reason for a failed write in errno.
std::string LastWriteError() {
  return std::generic_category().message(errno);
}

// The chunk loop between opening and closing the box file; appends to out and fills in
// what was copied. Each chunk is handed to the system before the next is asked for, so a
// full disk stops the copy at the chunk it could not take.
void CopyChunks(CXmit& link, StatusStrip& strip, TransferHost& host, std::ofstream& out,
                BoxFileFetch& fetch) {
  const int32_t size = fetch.size;
  for (int32_t offset = 0; offset < size; offset += kFileReadMax) {
    const int32_t n = std::min<int32_t>(size - offset, kFileReadMax);
    fetch.lastRequestOk = ReadBoxFile(link, static_cast<uint16_t>(n));
    if (!fetch.lastRequestOk) {
      break;
    }
    // The reply buffer still holds older bytes past the reply's own length.
    const int32_t carried = std::clamp<int32_t>(link.m_nReplyLen, 0, n);
    out.write(reinterpret_cast<const char*>(link.m_abReply.data()), carried);
    if (!out.flush()) {
      fetch.writeError = LastWriteError();
      break;
    }
    fetch.copied += carried;
    // Only bytes that arrived count: a copy that breaks off never shows its whole size.
    strip.SetProgress(size, fetch.copied);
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
  const LocalFileState before = StateOf(localPath);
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
    fetch.closed = CloseBoxFile(link);
    host.EndTransfer();
  }
  // A refused open means the box has no such file; an unanswered request, a lost link.
  fetch.linkFailed = link.m_bLinkFailed;
  out.close();
  if (out.fail() && fetch.writeError.empty()) {
    fetch.writeError = LastWriteError();
  }
  if (!fetch.writeError.empty() || (!before.existed && fetch.copied == 0)) {
    PutBack(localPath, before);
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
  return WriteError().empty() && std::any_of(logs.begin(), logs.end(), [](const BoxFileFetch& log) {
           return log.copied > 0;
         });
}

const char* BoxLogSave::BrokenLog() const {
  for (size_t k = 0; k < logs.size(); ++k) {
    if (logs[k].BrokeOff()) {
      return kBoxLogNames[k];
    }
  }
  return nullptr;
}

std::string BoxLogSave::WriteError() const {
  for (const BoxFileFetch& log : logs) {
    if (!log.writeError.empty()) {
      return log.writeError;
    }
  }
  return "";
}

BoxLogSave CopyBoxLogs(CXmit& link, StatusStrip& strip, TransferHost& host,
                       const std::filesystem::path& folder, const LocalTimeSource& now) {
  BoxLogSave save;
  save.path = folder / BoxLogFileName(now());
  const LocalFileState before = StateOf(save.path);
  const int count = static_cast<int>(kBoxLogNames.size());
  for (int k = 0; k < count; ++k) {
    BoxFileFetch& log = save.logs[static_cast<size_t>(k)];
    log = FetchBoxFile(link, strip, host, kBoxLogNames[static_cast<size_t>(k)], save.path, k + 1,
                       count);
    if (!log.writeError.empty()) {
      PutBack(save.path, before);
      break;
    }
  }
  return save;
}

std::string BoxLogSaveText(const BoxLogSave& save, int languageIndex) {
  const std::string path = save.path.string();
  if (!save.logs[0].localOpened) {
    return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kLogsCannotOpen), "%1", path);
  }
  if (const std::string error = save.WriteError(); !error.empty()) {
    return GetAddedText(languageIndex, AddedText::kLogsCannotWrite) + path + ": " + error;
  }
  if (!save.Saved()) {
    // A box that stopped answering may well have logs; one that refused has none to give.
    const bool silent = std::any_of(save.logs.begin(), save.logs.end(),
                                    [](const BoxFileFetch& log) { return log.linkFailed; });
    return GetAddedText(languageIndex,
                        silent ? AddedText::kLogsBoxSilent : AddedText::kLogsNoneRead);
  }
  if (const char* broken = save.BrokenLog()) {
    return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kLogsIncomplete), "%1",
                              broken) +
           path;
  }
  return GetAddedText(languageIndex, AddedText::kLogsSaved) + path;
}

void SaveBoxLogs(CXmit& link, StatusStrip& strip, Notices& notices, TransferHost& host,
                 const std::string& logFolder, int languageIndex, const LocalTimeSource& now) {
  notices.MessageBox(BoxLogSaveText(CopyBoxLogs(link, strip, host, logFolder, now), languageIndex),
                     "");
}
