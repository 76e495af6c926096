#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "link/FrameCodec.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

class StatusStrip;

// The payload lengths an accepted reply to a request can have. The replies carry no echo
// of their request, so a complete accepted frame outside them is the late reply to an
// earlier request: it is dropped and the wait for the real one goes on.
struct ReplyShape {
  size_t minLength = 0;
  size_t maxLength = SIZE_MAX;
};

// The one link to the box: synchronous request/reply transactions over the open port.
// A transaction drains stale input, sends the request frame, waits for one reply frame and
// sends the same frame once more when no valid reply came. Only one transaction runs at a
// time; callers read m_abReply / m_nReplyLen right after a true result.
class CXmit {
 public:
  static constexpr size_t kReplyCapacity = 4096;
  static constexpr int kAttempts = 2;
  static constexpr size_t kWritePiece = 400;

  // Every frame in hex, one line per frame, when a trace sink is set.
  using TraceSink = std::function<void(std::string_view line)>;
  // Called every kWaitHookPeriodMs while a reply is awaited, so a long transfer can keep its
  // window answering; it must not start a transaction.
  using WaitHook = std::function<void()>;
  static constexpr int kWaitHookPeriodMs = 20;

  explicit CXmit(Clock& clock = SystemClock());
  virtual ~CXmit() = default;
  CXmit(const CXmit&) = delete;
  CXmit& operator=(const CXmit&) = delete;

  // OpenSerialPort sets the line to this rate. Where a reply may still be on its way, the
  // drain waits for silence longer than one byte's time on the line plus kDrainMarginMs,
  // which covers an adapter that holds bytes back and a box that sends more slowly.
  static constexpr int kLineBaud = 115200;
  static constexpr int kDrainMarginMs = 5;
  static constexpr int kDrainSilenceMs = (10 * 1000 + kLineBaud - 1) / kLineBaud + kDrainMarginMs;

  // Sends command code (0x10..0xD0) with n payload bytes (payload may be null when n is 0)
  // and waits up to timeoutMs per attempt for a reply of the given shape. True when an
  // accepted reply arrived; a refused reply gives false without latching a link failure.
  bool SendCommand(uint8_t code, const uint8_t* payload, size_t n, int timeoutMs,
                   ReplyShape shape = {});
  // Command 0xC0 sub-operation 1: a firmware block at a 24-bit big-endian offset, 5000 ms.
  bool SendBulkBlock(uint32_t offset, const uint8_t* data, uint16_t n);

  // Appends one byte to the request frame, doubled when it is the start byte.
  void PutFrameByte(uint8_t byte);
  // Writes the request frame in pieces of at most kWritePiece bytes; stops at a failing piece.
  void WriteFrame();
  // Waits up to timeoutMs for one reply frame; true when one with a good checksum arrived.
  // Accepted frames of another shape are dropped.
  bool ReceiveReply(int timeoutMs, ReplyShape shape = {});

  // The one way the port changes: takes port (null closes the link) and forgets what was
  // known of the old line, as a new port may be allocated where the old one was.
  void AttachPort(std::unique_ptr<SerialPort> port);
  void ClosePort() { AttachPort(nullptr); }
  bool HasPort() const { return m_hPort != nullptr; }

  void SetStatusStrip(StatusStrip* strip) { m_strip = strip; }
  void SetTrace(TraceSink trace) { m_trace = std::move(trace); }
  void SetWaitHook(WaitHook hook) { m_waitHook = std::move(hook); }

  uint8_t m_byReplyStatus = 0;
  std::array<uint8_t, kReplyCapacity> m_abReply{};
  int32_t m_nReplyLen = 0;
  bool m_bTransferLamp = false;
  bool m_bLinkFailed = false;

  // The request frame. Sized for the largest payload with every byte doubled, so no
  // request can run past it.
  std::vector<uint8_t> m_abFrame;
  int32_t m_nFrameLen = 0;
  uint8_t m_byFrameXor = 0;

 private:
  void Drain();
  void BuildFrame(uint8_t code, const uint8_t* payload, size_t n);
  void Trace(const char* direction, const uint8_t* bytes, size_t n) const;

  std::unique_ptr<SerialPort> m_hPort;
  Clock& m_clock;
  StatusStrip* m_strip = nullptr;
  TraceSink m_trace;
  WaitHook m_waitHook;
  std::vector<uint8_t> m_received;  // raw bytes of one receive step, kept only for the trace
  // The port's last transaction got its reply at the first attempt, so nothing more is on
  // its way; false on a new port and after a failed attempt, so that the drain waits.
  bool m_settled = false;
};
