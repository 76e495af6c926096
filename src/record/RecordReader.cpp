/*
 * Implements the reader's fixed-width and text reads over the span it was built with.
 */
#include "record/RecordReader.h"

#include "record/DeviceText.h"

uint32_t RecordReader::Take(size_t width) {
  // Position never passes length, so the difference is the bytes left. Bytes 34 12 with width 2
  // give 0x1234.
  if (m_failed || m_length - m_position < width) {
    m_failed = true;
    return 0;
  }
  uint32_t value = 0;
  for (size_t k = 0; k < width; ++k) {
    value |= static_cast<uint32_t>(m_bytes[m_position + k]) << (8 * k);
  }
  m_position += width;
  return value;
}

void RecordReader::Text(std::string& field) {
  if (m_failed) {
    return;
  }
  auto text = DecodeDeviceText(m_bytes, m_length, m_position);
  if (!text) {
    m_failed = true;
    return;
  }
  field = std::move(*text);
}

void RecordReader::OptionalText(std::string& field) {
  if (Present()) {
    Text(field);
  } else {
    field.clear();
  }
}
