/*
 * Appends each field to the buffer; Put keeps the low bytes, least significant first.
 */
#include "record/RecordWriter.h"

#include "record/DeviceText.h"

void RecordWriter::Text(const std::string& field) {
  EncodeDeviceText(field, m_bytes);
}

void RecordWriter::Put(uint32_t value, size_t width) {
  for (size_t k = 0; k < width; ++k) {
    m_bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
  }
}
