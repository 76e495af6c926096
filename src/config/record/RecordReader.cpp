/*
 * Reads little-endian fields in sequence from a byte buffer. The first read that fails sets
 * m_bFailed, and from then on Take returns 0 and Text leaves its fields alone.
 */
#include "config/record/RecordReader.h"

#include "config/record/DeviceText.h"

uint32_t RecordReader::Take(size_t width) {
  // Subtracting from the length instead of adding width to the position cannot overflow.
  if (m_bFailed || m_nLength - m_nPosition < width) {
    m_bFailed = true;
    return 0;
  }
  uint32_t value = 0;
  for (size_t k = 0; k < width; ++k) {
    // Byte k goes into bits 8k and up, so bytes 0x34 0x12 give 0x1234.
    value |= static_cast<uint32_t>(m_pBytes[m_nPosition + k]) << (8 * k);
  }
  m_nPosition += width;
  return value;
}

void RecordReader::Text(std::string& field) {
  if (m_bFailed) {
    return;
  }
  auto text = DecodeDeviceText(m_pBytes, m_nLength, m_nPosition);
  if (!text) {
    m_bFailed = true;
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
