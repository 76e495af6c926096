#include "link/CXmit.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "link/CommandCodes.h"
#include "link/StatusStrip.h"

namespace {

bool Fits(int32_t length, ReplyShape shape) {
  return length >= 0 && static_cast<size_t>(length) >= shape.minLength &&
         static_cast<size_t>(length) <= shape.maxLength;
}

}  // namespace

CXmit::CXmit(Clock& clock) : m_abFrame(kMaxFrameBytes), m_clock(clock) {}

void CXmit::AttachPort(std::unique_ptr<SerialPort> port) {
  m_hPort = std::move(port);
  m_settled = false;
}

void CXmit::PutFrameByte(uint8_t byte) {
  m_abFrame[m_nFrameLen++] = byte;
  if (byte == kStartByte) {
    m_abFrame[m_nFrameLen++] = byte;
  }
  m_byFrameXor ^= byte;
}

void CXmit::BuildFrame(uint8_t code, const uint8_t* payload, size_t n) {
  m_byFrameXor = 0;
  m_abFrame[0] = kStartByte;
  m_nFrameLen = 1;
  PutHeaderAndLength(code, n, [this](uint8_t b) { PutFrameByte(b); });
  for (size_t i = 0; i < n; ++i) {
    PutFrameByte(payload[i]);
  }
  PutFrameByte(m_byFrameXor);
  m_byFrameXor = 0;
}

void CXmit::WriteFrame() {
  Trace("->", m_abFrame.data(), static_cast<size_t>(m_nFrameLen));
  for (int32_t offset = 0; offset < m_nFrameLen;) {
    const int32_t piece = std::min<int32_t>(kWritePiece, m_nFrameLen - offset);
    // The receive step still runs after a failed write; the next attempt writes again.
    if (!m_hPort->Write(m_abFrame.data() + offset, static_cast<size_t>(piece))) {
      return;
    }
    offset += piece;
  }
}

// After a clean, complete reply nothing more is on its way, so only bytes that have already
// arrived are dropped. Anywhere else (a new port, a failed attempt whose reply may still be
// arriving late, a byte at a time on a slow line) the drain waits until the line has been
// silent for longer than a byte takes.
void CXmit::Drain() {
  SerialPort& port = *m_hPort;
  if (m_settled) {
    while (port.ReadWaitingByte() >= 0) {
    }
    return;
  }
  int64_t lastByte = m_clock.NowMs();
  while (m_clock.NowMs() - lastByte <= kDrainSilenceMs) {
    if (port.ReadByte() >= 0) {
      lastByte = m_clock.NowMs();
    }
  }
}

bool CXmit::ReceiveReply(int timeoutMs, ReplyShape shape) {
  FrameReceiver receiver(FrameReceiver::Accept::Replies, m_abReply.data(), m_abReply.size());
  m_received.clear();
  const int64_t start = m_clock.NowMs();
  int64_t beforeRead = start;
  int64_t lastHook = start;
  bool done = false;
  bool ok = false;
  while (!done && beforeRead < start + timeoutMs) {
    beforeRead = m_clock.NowMs();
    const int byte = m_hPort->ReadByte();
    if (byte < 0) {
      if (m_waitHook && beforeRead - lastHook >= kWaitHookPeriodMs) {
        lastHook = beforeRead;
        m_waitHook();
      }
      continue;
    }
    m_received.push_back(static_cast<uint8_t>(byte));
    done = receiver.Feed(static_cast<uint8_t>(byte));
    // Status and length follow the receiver from its first accepted header on, so a
    // reply cut short leaves its partial state behind as the callers expect.
    if (receiver.HeaderSeen()) {
      m_byReplyStatus = receiver.Status();
      m_nReplyLen = receiver.Length();
    }
    ok = done && receiver.Ok();
    if (ok && receiver.Status() == kStatusAccepted && !Fits(receiver.Length(), shape)) {
      Trace("<- (late, dropped)", m_received.data(), m_received.size());
      m_received.clear();
      done = false;
      ok = false;
    }
  }
  Trace("<-", m_received.data(), m_received.size());
  return ok;
}

bool CXmit::SendCommand(uint8_t code, const uint8_t* payload, size_t n, int timeoutMs,
                        ReplyShape shape) {
  if (!m_hPort) {
    m_bLinkFailed = true;
    m_bTransferLamp = false;
    return false;
  }
  if (n > kMaxPayload) {
    // No frame can carry it; refuse rather than send a cut request.
    m_bTransferLamp = false;
    return false;
  }
  if (m_strip) {
    m_strip->FlashActivity(m_bTransferLamp);
  }
  Drain();
  BuildFrame(code, payload, n);
  bool ok = false;
  int attempt = 0;
  for (; attempt < kAttempts && !ok; ++attempt) {
    WriteFrame();
    ok = ReceiveReply(timeoutMs, shape);
  }
  m_settled = ok && attempt == 1;
  if (!ok) {
    m_bLinkFailed = true;
  }
  m_bTransferLamp = false;
  if (m_byReplyStatus == kStatusRefused) {
    return false;
  }
  return ok;
}

bool CXmit::SendBulkBlock(uint32_t offset, const uint8_t* data, uint16_t n) {
  m_bTransferLamp = true;
  std::vector<uint8_t> payload;
  payload.reserve(n + 4u);
  payload.push_back(kFirmwareBlock);
  payload.push_back(static_cast<uint8_t>(offset >> 16));
  payload.push_back(static_cast<uint8_t>(offset >> 8));
  payload.push_back(static_cast<uint8_t>(offset));
  payload.insert(payload.end(), data, data + n);
  return SendCommand(kCmdBlockFirmware, payload.data(), payload.size(), kFirmwareBlockTimeoutMs);
}

void CXmit::Trace(const char* direction, const uint8_t* bytes, size_t n) const {
  if (!m_trace) {
    return;
  }
  std::string line = direction;
  char hex[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
    line += hex;
  }
  m_trace(line);
}
