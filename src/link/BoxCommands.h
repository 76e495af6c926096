#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "link/CXmit.h"

// Text commands carry at most this many bytes of payload.
constexpr size_t kTextPayloadCapacity = 256;

// Narrow text: the low byte of each UTF-16 code unit of text, then a 0. Writes into buffer
// and returns the byte count including the 0, or 0 when it would not fit in capacity (the
// text is refused rather than cut).
size_t ToNarrowText(const std::string& text, uint8_t* buffer, size_t capacity);

// Opens a box file for reading: its size, or -1 when the request failed or the path is
// too long to send.
int32_t OpenBoxFileRead(CXmit& link, const std::string& boxPath);
bool OpenBoxFileWrite(CXmit& link, const std::string& boxPath);
// Reads the next count bytes (at most kFileReadMax) of the open box file; on true the reply
// holds them, m_nReplyLen saying how many came.
bool ReadBoxFile(CXmit& link, uint16_t count);
// Appends count bytes (at most kFileAppendMax) to the box file open for writing.
bool AppendBoxFile(CXmit& link, const uint8_t* data, uint16_t count);
bool CloseBoxFile(CXmit& link);
bool SelectArea(CXmit& link, uint16_t area);
// Writes count bytes at the selected area's current position (at most kAreaDataMax).
bool WriteAreaData(CXmit& link, const uint8_t* data, uint16_t count);
bool CommitArea(CXmit& link);
bool RunShellCommand(CXmit& link, const std::string& commandLine);
// Announces a logo to an area model before its area is written.
bool SendLogoPrelude(CXmit& link);
// Asks the box to restart; it is silent for a while afterwards.
bool RestartBox(CXmit& link);

struct BoxClock {
  int year;   // e.g. 2024
  int month;  // 1 to 12
  int day;
  int hour;  // 0 to 23
  int minute;
  int second;
};

// The 8-byte payload of the set-clock command: 0, year (16-bit), month, day, hour, minute,
// second.
std::array<uint8_t, 8> ClockPayload(const BoxClock& clock);
bool SetBoxClock(CXmit& link, const BoxClock& clock);

// Asks the box to program its HDMI EDID: command 0xA0 with an empty payload, 5000 ms.
bool ProgramEdid(CXmit& link);
