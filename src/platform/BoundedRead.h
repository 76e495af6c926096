#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/WholeFile.h"

// One read of the system: the bytes it gave (0 at the end of the file), or minus the system's
// error code.
using ReadSome = std::function<std::ptrdiff_t(uint8_t* into, size_t room)>;

// The rest of an opened regular file, read through readSome up to one byte past maxBytes, so
// a file that grew past its limit since it was looked at is still refused.
WholeFileRead ReadUpTo(size_t maxBytes, const ReadSome& readSome);

// The first maxBytes bytes of an opened regular file (fewer when it ends sooner), read through
// readSome; whatever follows them is never read.
WholeFileRead ReadHead(size_t maxBytes, const ReadSome& readSome);

// How much of a regular file its caller wants.
enum class ReadExtent {
  kWhole,  // all of it, refused when longer than the limit
  kHead,   // its first bytes up to the limit, whatever its length
};

WholeFileRead FileReadFailure(int code);
WholeFileRead FileReadRefusal(FileReadOutcome outcome);
