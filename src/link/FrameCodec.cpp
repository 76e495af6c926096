/*
 * Encodes request frames and decodes incoming frames one byte at a time. A frame is the start
 * byte, a header whose high nibble holds the code or status, up to two length bytes, the payload
 * and an XOR checksum, and any start byte after the first is sent twice. FrameReceiver keeps its
 * state between Feed calls and writes the payload into the caller's buffer. Feed returns true once
 * a checksum byte has arrived, and the receiver's ok flag then says whether the XOR came out to
 * zero.
 */
#include "link/FrameCodec.h"

std::vector<uint8_t> EncodeFrame(uint8_t code, const uint8_t* payload, size_t n) {
  std::vector<uint8_t> frame{kStartByte};
  uint8_t checksum = 0;
  auto put = [&](uint8_t b) {
    frame.push_back(b);
    if (b == kStartByte) {
      frame.push_back(b);
    }
    // The checksum is the XOR of the bytes before any doubling, so the whole frame after the start
    // byte XORs to zero.
    checksum ^= b;
  };
  PutHeaderAndLength(code, n, put);
  for (size_t i = 0; i < n; ++i) {
    put(payload[i]);
  }
  // The checksum is itself doubled when it equals the start byte.
  put(checksum);
  return frame;
}

FrameReceiver::FrameReceiver(Accept accept, uint8_t* payload, size_t capacity)
    : m_accept(accept), m_payload(payload), m_capacity(capacity) {}

void FrameReceiver::Reset() {
  m_state = State::Idle;
  m_startPending = false;
  m_ok = false;
}

bool FrameReceiver::Starts(uint8_t header) const {
  const uint8_t nibble = header >> 4;
  if (m_accept == Accept::Replies) {
    return nibble == 0xE || nibble == 0xF;
  }
  // Replies carry nibble E or F and requests 1 to D, so each side skips frames of the other kind.
  return nibble >= 0x1 && nibble <= 0xD;
}

// A declared length beyond the payload buffer cannot be stored whole; such a frame is
// treated as noise, so a cut-short payload is never taken for a good reply.
void FrameReceiver::AfterLength() {
  if (static_cast<size_t>(m_length) > m_capacity) {
    m_length = 0;
    m_state = State::Idle;
  } else {
    m_state = m_length == 0 ? State::Checksum : State::Payload;
  }
}

bool FrameReceiver::Feed(uint8_t byte) {
  // One start byte is held back: a second in a row is a doubled data byte and goes on, while any
  // other byte begins a new frame and is read as its header.
  if (m_startPending) {
    m_startPending = false;
    if (byte != kStartByte) {
      m_state = State::Header;
    }
  } else if (byte == kStartByte) {
    m_startPending = true;
    return false;
  }
  // Bytes read while idle also fold in, but a header resets m_xor, so only the frame's own bytes
  // count.
  m_xor ^= byte;
  switch (m_state) {
    case State::Idle:
      break;
    case State::Header:
      if (!Starts(byte)) {
        m_state = State::Idle;
        break;
      }
      m_headerSeen = true;
      m_status = byte & 0xF0;
      // The low two bits start the length and the length bytes add to them, e.g. header E5 then 10
      // gives 1 + 16 = 17.
      m_length = byte & 0x03;
      m_xor = byte;
      m_index = 0;
      if (byte & 0x08) {
        m_state = State::LengthHigh;
      } else if (byte & 0x04) {
        m_state = State::LengthLow;
      } else {
        AfterLength();
      }
      break;
    case State::LengthHigh:
      m_length += byte * 256;
      m_state = State::LengthLow;
      break;
    case State::LengthLow:
      m_length += byte;
      AfterLength();
      break;
    case State::Payload:
      // AfterLength has held m_length to the capacity, so the index stays inside the buffer.
      m_payload[m_index++] = byte;
      if (m_index == m_length) {
        m_state = State::Checksum;
      }
      break;
    case State::Checksum:
      // The checksum byte has already been folded in, so a good frame leaves 0.
      m_ok = m_xor == 0;
      m_state = State::Idle;
      return true;
  }
  return false;
}
