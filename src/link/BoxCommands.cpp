/*
 * Wraps the box's file, area, shell, logo, clock and restart requests as CXmit::SendCommand calls,
 * the payload starting with the sub-operation where the command has one. Texts go as narrow text
 * from ToNarrowText, and one that does not fit is refused before anything is sent, the transfer
 * lamp turned off as SendCommand does. Some requests set m_bTransferLamp before sending, and
 * SendCommand clears it afterwards. OpenBoxFileRead gives a reply shape so that a late, longer
 * answer to an earlier read is dropped, then reads the size out of m_abReply.
 */
#include "link/BoxCommands.h"

#include <algorithm>
#include <vector>

#include "link/CommandCodes.h"
#include "platform/Utf16.h"

size_t ToNarrowText(const std::string& text, uint8_t* buffer, size_t capacity) {
  // Going through UTF-16 gives one byte per code unit: a character beyond U+00FF keeps only its
  // low byte, and one outside the BMP becomes two bytes.
  const std::u16string units = Utf8ToUtf16(text);
  // The 1 is the ending 0, so a 255-unit text fills 256 bytes exactly and a 256-unit one gives 0.
  if (units.size() + 1 > capacity) {
    return 0;
  }
  for (size_t i = 0; i < units.size(); ++i) {
    buffer[i] = static_cast<uint8_t>(units[i] & 0xFF);
  }
  buffer[units.size()] = 0;
  return units.size() + 1;
}

namespace {

// Sends sub-operation + narrow text; false without sending when the text does not fit.
bool SendSubOpText(CXmit& link, uint8_t code, uint8_t subOp, const std::string& text, int timeoutMs,
                   ReplyShape shape = {}) {
  // The sub-operation takes byte 0, leaving the text 255 bytes including its 0.
  std::array<uint8_t, kTextPayloadCapacity> payload{};
  payload[0] = subOp;
  const size_t n = ToNarrowText(text, payload.data() + 1, payload.size() - 1);
  if (n == 0) {
    link.m_bTransferLamp = false;
    return false;
  }
  // n + 1 counts the sub-operation byte in front of the text.
  return link.SendCommand(code, payload.data(), n + 1, timeoutMs, shape);
}

// Sends sub-operation + count data bytes.
bool SendSubOpData(CXmit& link, uint8_t code, uint8_t subOp, const uint8_t* data, uint16_t count,
                   int timeoutMs) {
  std::vector<uint8_t> payload(count + 1u);
  payload[0] = subOp;
  std::copy(data, data + count, payload.begin() + 1);
  return link.SendCommand(code, payload.data(), payload.size(), timeoutMs);
}

}  // namespace

int32_t OpenBoxFileRead(CXmit& link, const std::string& boxPath) {
  // The size and nothing else: a longer reply is the late answer to a file read.
  if (!SendSubOpText(link, kCmdBoxFile, kFileOpenRead, boxPath, kFileOpenTimeoutMs,
                     {kFileSizeBytes, kFileSizeBytes})) {
    return -1;
  }
  const auto& r = link.m_abReply;
  // The size comes low byte first, so 01 02 00 00 gives 513; as a signed 32-bit value, FF FF FF FF
  // reads as -1.
  return static_cast<int32_t>(static_cast<uint32_t>(r[0]) | static_cast<uint32_t>(r[1]) << 8 |
                              static_cast<uint32_t>(r[2]) << 16 |
                              static_cast<uint32_t>(r[3]) << 24);
}

bool OpenBoxFileWrite(CXmit& link, const std::string& boxPath) {
  // Set before the send so SendCommand flashes the strip as a transfer; SendSubOpText clears it
  // again when the path does not fit.
  link.m_bTransferLamp = true;
  return SendSubOpText(link, kCmdBoxFile, kFileOpenWrite, boxPath, kFileOpenTimeoutMs);
}

bool ReadBoxFile(CXmit& link, uint16_t count) {
  // The count goes low byte first, e.g. 2048 as 00 08.
  const uint8_t payload[] = {kFileRead, static_cast<uint8_t>(count & 0xFF),
                             static_cast<uint8_t>(count >> 8)};
  // The shape {0, count} accepts any length up to the one asked for, so a shorter last piece of
  // the file still counts.
  return link.SendCommand(kCmdBoxFile, payload, sizeof payload, kFileReadTimeoutMs, {0, count});
}

bool AppendBoxFile(CXmit& link, const uint8_t* data, uint16_t count) {
  link.m_bTransferLamp = true;
  return SendSubOpData(link, kCmdBoxFile, kFileAppend, data, count, kFileAppendTimeoutMs);
}

bool CloseBoxFile(CXmit& link) {
  const uint8_t payload[] = {kFileClose};
  return link.SendCommand(kCmdBoxFile, payload, sizeof payload, kFileCloseTimeoutMs);
}

bool SelectArea(CXmit& link, uint16_t area) {
  // The area number goes low byte first, as the read count does.
  const uint8_t payload[] = {kAreaSelect, static_cast<uint8_t>(area & 0xFF),
                             static_cast<uint8_t>(area >> 8)};
  return link.SendCommand(kCmdArea, payload, sizeof payload, kAreaSelectTimeoutMs);
}

bool WriteAreaData(CXmit& link, const uint8_t* data, uint16_t count) {
  return SendSubOpData(link, kCmdArea, kAreaData, data, count, kAreaDataTimeoutMs);
}

bool CommitArea(CXmit& link) {
  const uint8_t payload[] = {kAreaCommit};
  return link.SendCommand(kCmdArea, payload, sizeof payload, kAreaCommitTimeoutMs);
}

bool RunShellCommand(CXmit& link, const std::string& commandLine) {
  link.m_bTransferLamp = true;
  std::array<uint8_t, kTextPayloadCapacity> payload{};
  // The shell command has no sub-operation, so its text may use all 256 bytes.
  const size_t n = ToNarrowText(commandLine, payload.data(), payload.size());
  if (n == 0) {
    link.m_bTransferLamp = false;
    return false;
  }
  return link.SendCommand(kCmdShell, payload.data(), n, kShellTimeoutMs);
}

bool SendLogoPrelude(CXmit& link) {
  return link.SendCommand(kCmdLogoPrelude, nullptr, 0, kLogoPreludeTimeoutMs);
}

bool RestartBox(CXmit& link) {
  return link.SendCommand(kCmdRestart, nullptr, 0, kRestartTimeoutMs);
}

std::array<uint8_t, 8> ClockPayload(const BoxClock& clock) {
  // The year goes low byte first after the leading 0: 2024 is 0x07E8, sent as E8 07.
  return {0,
          static_cast<uint8_t>(clock.year & 0xFF),
          static_cast<uint8_t>((clock.year >> 8) & 0xFF),
          static_cast<uint8_t>(clock.month),
          static_cast<uint8_t>(clock.day),
          static_cast<uint8_t>(clock.hour),
          static_cast<uint8_t>(clock.minute),
          static_cast<uint8_t>(clock.second)};
}

bool SetBoxClock(CXmit& link, const BoxClock& clock) {
  const auto payload = ClockPayload(clock);
  return link.SendCommand(kCmdSetClock, payload.data(), payload.size(), kSetClockTimeoutMs);
}

bool ProgramEdid(CXmit& link) {
  // Only the empty payload sets this apart from the file sub-operations of the same code.
  return link.SendCommand(kCmdBoxFile, nullptr, 0, kEdidTimeoutMs);
}
