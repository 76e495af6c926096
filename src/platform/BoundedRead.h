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

WholeFileRead FileReadFailure(int code);
WholeFileRead FileReadRefusal(FileReadOutcome outcome);
