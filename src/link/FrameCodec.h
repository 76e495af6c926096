#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The frame format shared by requests and replies:
//   02 | header | length (0, 1 or 2 bytes, high first) | payload | XOR of header..payload
// Every byte after the start byte that equals 02 is sent twice. The header's high nibble is
// the command code in a request and the status (0xE refused, 0xF accepted) in a reply; its
// low nibble is the length code.

constexpr uint8_t kStartByte = 0x02;
constexpr uint8_t kStatusAccepted = 0xF0;
constexpr uint8_t kStatusRefused = 0xE0;
constexpr size_t kMaxPayload = 65535;
// A frame in which every byte after the start byte is doubled: header, two length bytes,
// the largest payload and the checksum.
constexpr size_t kMaxFrameBytes = 1 + 2 * (1 + 2 + kMaxPayload + 1);

// Writes the header and length bytes for a payload of n bytes (n <= kMaxPayload) by
// calling put(byte) for each, undoubled; code is the high nibble (0x10..0xF0).
template <typename Put>
void PutHeaderAndLength(uint8_t code, size_t n, Put&& put) {
  if (n <= 3) {
    put(static_cast<uint8_t>(code | n));
  } else if (n <= 255) {
    put(static_cast<uint8_t>(code | 0x04));
    put(static_cast<uint8_t>(n));
  } else {
    put(static_cast<uint8_t>(code | 0x08));
    put(static_cast<uint8_t>(n >> 8));
    put(static_cast<uint8_t>(n & 0xFF));
  }
}

// A whole wire frame for code and payload (used by the simulated box and by tests; the link
// object builds its request in its own buffer through the same header rule).
std::vector<uint8_t> EncodeFrame(uint8_t code, const uint8_t* payload, size_t n);
inline std::vector<uint8_t> EncodeFrame(uint8_t code, const std::vector<uint8_t>& payload) {
  return EncodeFrame(code, payload.data(), payload.size());
}

// The byte-driven receiver. It stores the payload into a caller-owned buffer of fixed
// capacity. Which header nibbles start a frame is a parameter: a reply receiver accepts
// 0xE and 0xF, a request receiver (the simulated box) accepts 0x1 to 0xD.
class FrameReceiver {
 public:
  enum class Accept { Replies, Requests };
  enum class State { Idle, Header, LengthHigh, LengthLow, Payload, Checksum };

  FrameReceiver(Accept accept, uint8_t* payload, size_t capacity);

  // Back to Idle with no pending start byte; payload, length and status are kept.
  void Reset();
  // Feeds one wire byte. Returns true when a frame ended with this byte (its checksum byte);
  // Ok() then tells whether the checksum held.
  bool Feed(uint8_t byte);

  bool Ok() const { return m_ok; }
  // True once any header was accepted since construction.
  bool HeaderSeen() const { return m_headerSeen; }
  // High nibble of the last accepted header.
  uint8_t Status() const { return m_status; }
  // Declared payload length of the last accepted header.
  int32_t Length() const { return m_length; }
  State CurrentState() const { return m_state; }

 private:
  bool Starts(uint8_t header) const;
  void AfterLength();

  Accept m_accept;
  uint8_t* m_payload;
  size_t m_capacity;
  State m_state = State::Idle;
  bool m_startPending = false;
  bool m_ok = false;
  bool m_headerSeen = false;
  uint8_t m_xor = 0;
  uint8_t m_status = 0;
  int32_t m_length = 0;
  int32_t m_index = 0;
};
