#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/SerialPort.h"

// The link's line on what the port reports: 115200 baud, 8 data bits, no parity, one stop
// bit; everything else, flow control included, is left as it was.
void ApplyLinkLineSettings(DCB& dcb);

// One-byte reads that give up after about two milliseconds of silence, and writes of n bytes
// bounded by WriteTimeLimitMs(n).
COMMTIMEOUTS LinkTimeouts(size_t writeBytes);

// What a failed CreateFile on a COM port means for the user.
PortOpenError ClassifyOpenError(DWORD error);
