#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes a record field by field, little-endian, each number as the low bits of its wire
// width (so -1 in a one-byte field becomes 0xFF). It offers the same calls as RecordReader,
// so one layout description serves both directions; every optional field is written.
class RecordWriter {
 public:
  template <typename T>
  void U8(const T& field) {
    Put(static_cast<uint32_t>(field), 1);
  }
  template <typename T>
  void U16(const T& field) {
    Put(static_cast<uint32_t>(field), 2);
  }
  template <typename T>
  void U32(const T& field) {
    Put(static_cast<uint32_t>(field), 4);
  }
  void Text(const std::string& field);

  bool Present() const { return true; }
  template <typename T>
  void OptionalU8(const T& field, int32_t /*absent*/) {
    U8(field);
  }
  void OptionalText(const std::string& field) { Text(field); }

  // A layout rule refuses the value it was about to write.
  void Fail() { m_failed = true; }
  bool Ok() const { return !m_failed; }
  std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }
  size_t Size() const { return m_bytes.size(); }

 private:
  void Put(uint32_t value, size_t width);

  std::vector<uint8_t> m_bytes;
  bool m_failed = false;
};
