#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a received record field by field, little-endian, never past its length. A field
// that does not fit whole marks the reader failed; from then on every read is a no-op that
// yields 0 or leaves the text alone, so a layout can be read straight through and judged
// once at the end.
class RecordReader {
 public:
  RecordReader(const uint8_t* bytes, size_t length) : m_bytes(bytes), m_length(length) {}

  template <typename T>
  void U8(T& field) {
    field = static_cast<T>(Take(1));
  }
  template <typename T>
  void U16(T& field) {
    field = static_cast<T>(Take(2));
  }
  template <typename T>
  void U32(T& field) {
    field = static_cast<T>(Take(4));
  }
  void Text(std::string& field);

  // Optional fields are present while a byte remains; otherwise they take their absent value.
  bool HasMore() const { return !m_failed && m_position < m_length; }
  // Whether the optional part that starts here is present; an absent one is remembered.
  bool Present() {
    m_optionalMissing |= !HasMore();
    return HasMore();
  }
  template <typename T>
  void OptionalU8(T& field, int32_t absent) {
    if (Present()) {
      U8(field);
    } else {
      field = static_cast<T>(absent);
    }
  }
  void OptionalText(std::string& field);

  // A layout rule refuses what it read (a count beyond what the record may hold).
  void Fail() { m_failed = true; }
  bool Ok() const { return !m_failed; }
  size_t Position() const { return m_position; }
  // A writer always writes every optional field, so a record it wrote has none missing.
  bool OptionalMissing() const { return m_optionalMissing; }

 private:
  uint32_t Take(size_t width);

  const uint8_t* m_bytes;
  size_t m_length;
  size_t m_position = 0;
  bool m_failed = false;
  bool m_optionalMissing = false;
};
