#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Makes bytes the whole content of the file at path, creating or truncating it, and checks
// that the system took every byte, the close included. Returns the system's reason when it did
// not (a full disk, say); then the regular file at path is removed, so no empty or cut file is
// left to look like a good one. Something other than a regular file (a device) is left alone.
std::string WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

enum class FileReadOutcome {
  kRead,        // bytes hold the whole file
  kNotRegular,  // a folder, FIFO, device or socket, after following links
  kTooLong,     // more than the caller's limit; bytes hold nothing
  kFailed,      // the system refused (no such file, a dangling link, no permission); see reason
};

struct WholeFileRead {
  FileReadOutcome outcome = FileReadOutcome::kFailed;
  std::vector<uint8_t> bytes;
  std::string reason;  // the system's text when kFailed
};

// Reads the regular file at path (links followed) when it holds at most maxBytes. Never waits:
// a FIFO is opened without blocking and refused before anything is read. At most one byte past
// the limit is read, so a device without end or a huge file costs neither time nor memory.
WholeFileRead ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);

// The first bytes of the regular file at path, at most maxBytes of them, for files of which
// only a head counts; a longer file is no fault. Opens as ReadWholeFile does, never waiting.
WholeFileRead ReadFileHead(const std::filesystem::path& path, size_t maxBytes);
