/*
 * Reads an opened file through a caller's read function, in blocks of at most 65536 bytes, and
 * stops at a byte limit. ReadUpTo reads one byte past its limit so that a longer file is refused.
 * A negative read drops the bytes gathered so far and returns the system's error text.
 */
#include "platform/BoundedRead.h"

#include <algorithm>
#include <array>

#include "platform/SystemError.h"

namespace {

constexpr size_t kReadBlockBytes = 65536;

}  // namespace

WholeFileRead FileReadFailure(int code) {
  WholeFileRead result;
  result.reason = SystemErrorText(code);
  return result;
}

WholeFileRead FileReadRefusal(FileReadOutcome outcome) {
  WholeFileRead result;
  result.outcome = outcome;
  return result;
}

WholeFileRead ReadHead(size_t maxBytes, const ReadSome& readSome) {
  WholeFileRead result;
  std::array<uint8_t, kReadBlockBytes> block;
  while (result.bytes.size() < maxBytes) {
    // With maxBytes 100000 the reads ask for 65536 bytes and then 34464, so the total never passes
    // the limit.
    const size_t room = std::min(block.size(), maxBytes - result.bytes.size());
    const std::ptrdiff_t got = readSome(block.data(), room);
    if (got < 0) {
      return FileReadFailure(static_cast<int>(-got));
    }
    if (got == 0) {
      break;
    }
    result.bytes.insert(result.bytes.end(), block.begin(), block.begin() + got);
  }
  result.outcome = FileReadOutcome::kRead;
  return result;
}

WholeFileRead ReadUpTo(size_t maxBytes, const ReadSome& readSome) {
  WholeFileRead result = ReadHead(maxBytes + 1, readSome);
  if (result.bytes.size() > maxBytes) {
    return FileReadRefusal(FileReadOutcome::kTooLong);
  }
  return result;
}
