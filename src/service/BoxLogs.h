#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "service/PcClock.h"

class CXmit;
class Notices;
class StatusStrip;
class TransferHost;

// How the copy of one box file ended.
struct BoxFileFetch {
  bool localOpened = false;    // the local file could be opened for appending
  int32_t size = -1;           // as the box announced it; 0 or less: nothing was requested
  int32_t copied = 0;          // bytes appended to the local file
  bool lastRequestOk = false;  // the last chunk request was accepted
  bool closed = false;         // the box confirmed closing the file it had opened
  bool linkFailed = false;     // a request of this copy found no answering box
  std::string writeError;      // why the local file could not take the copy; empty if it could

  // The box answered that it has no such file, or an empty one: nothing to copy, no fault.
  bool Absent() const { return localOpened && !linkFailed && size <= 0; }
  bool Complete() const { return size > 0 && copied == size && closed; }
  // A copy that was due and did not end complete: the box stopped answering, refused a step
  // or sent less than it announced.
  bool BrokeOff() const { return localOpened && writeError.empty() && !Absent() && !Complete(); }
};

// Appends the box file remoteName (an absolute box path) to localPath, in chunk requests of
// at most 2048 bytes, with "Uploading file index/count..." and the chunks' progress on the
// strip; host is told before the first chunk, between chunks and after the last. A chunk
// adds only the bytes its reply carries, and a failed or short reply ends the copy; the box
// file is closed whenever it was opened. A local file this call created and left empty is
// removed again; when the local file cannot take a chunk, it is put back as it was before the
// call. Blocks for one transaction per chunk.
BoxFileFetch FetchBoxFile(CXmit& link, StatusStrip& strip, TransferHost& host,
                          const std::string& remoteName, const std::filesystem::path& localPath,
                          int index, int count);

// The box's two logs, the older first.
constexpr std::array<const char*, 2> kBoxLogNames = {"/logFile.0", "/logFile"};

// "LOG_20240203_090507.txt" for 3 February 2024 09:05:07.
std::string BoxLogFileName(const BoxClock& when);

struct BoxLogSave {
  std::filesystem::path path;
  std::array<BoxFileFetch, 2> logs;  // in the order of kBoxLogNames

  // Something of either log reached the file, and the file kept it.
  bool Saved() const;
  // The name of the first log whose copy broke off, or null.
  const char* BrokenLog() const;
  // Why the file could not take the logs; empty when it could.
  std::string WriteError() const;
};

// Copies both logs, one after the other, into the file named after now in folder; a second
// copy within the same second appends to the first one's file. When the file cannot take a
// log, the copy stops there and the file is put back as it was before this copy.
BoxLogSave CopyBoxLogs(CXmit& link, StatusStrip& strip, TransferHost& host,
                       const std::filesystem::path& folder, const LocalTimeSource& now);

// What the user is told once a copy is over, in languageIndex: where the logs went, that the
// copy is incomplete and where what arrived went (never that the logs were saved), or why
// nothing was saved: the box stopped answering, had no logs, or the file could not be written.
std::string BoxLogSaveText(const BoxLogSave& save, int languageIndex);

// The strip's log button: copies the logs into logFolder and says how it went in a
// message box, in languageIndex.
void SaveBoxLogs(CXmit& link, StatusStrip& strip, Notices& notices, TransferHost& host,
                 const std::string& logFolder, int languageIndex,
                 const LocalTimeSource& now = PcLocalTime);
