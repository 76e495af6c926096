/*
 * Holds the box storage in memory as a map of files and a map of areas. At most one file is open
 * at a time, either for writing (OpenWrite, then Append) or for reading (OpenRead, then ReadNext
 * moving along a position). One area at a time is selected, and its bytes build up in a buffer
 * until CommitArea copies them into areas. Reset drops the open file and the selection but keeps
 * every file and committed area.
 */
#include "sim/BoxStorage.h"

#include <algorithm>

namespace {

std::vector<uint8_t> Text(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace

// A fresh box has both logs, the older one rotated to "/logFile.0".
BoxStorage::BoxStorage() {
  files["/logFile.0"] = Text(
      "2026-12-14 08:00:01 boot\n2026-12-14 08:00:03 hdmi input 1080i50\n"
      "2026-12-14 17:42:10 usb storage mounted\n");
  files["/logFile"] = Text(
      "2026-12-15 08:00:01 boot\n2026-12-15 08:00:02 modulator locked 474000 kHz\n"
      "2026-12-15 08:00:03 hdmi input 1080p50\n");
}

bool BoxStorage::OpenWrite(const std::string& path) {
  // operator[] creates the entry when it is missing, so the file exists, empty, even if nothing is
  // ever appended. Any file open before is dropped without a close.
  files[path].clear();
  m_openFile = path;
  m_openForWrite = true;
  return true;
}

std::optional<int32_t> BoxStorage::OpenRead(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end()) {
    return std::nullopt;
  }
  m_openFile = path;
  m_openForWrite = false;
  // Every open for reading starts again at byte 0.
  m_readPosition = 0;
  return static_cast<int32_t>(it->second.size());
}

std::optional<std::vector<uint8_t>> BoxStorage::ReadNext(uint16_t count) {
  if (!m_openFile || m_openForWrite) {
    return std::nullopt;
  }
  const auto& content = files[*m_openFile];
  // Takes no more than what is left: a 100-byte file read 64 at a time gives 64, then 36, then
  // empty chunks instead of none.
  const size_t n = std::min<size_t>(count, content.size() - m_readPosition);
  std::vector<uint8_t> chunk(content.begin() + static_cast<long>(m_readPosition),
                             content.begin() + static_cast<long>(m_readPosition + n));
  m_readPosition += n;
  return chunk;
}

bool BoxStorage::Append(const uint8_t* data, size_t n) {
  if (!m_openFile || !m_openForWrite) {
    return false;
  }
  auto& content = files[*m_openFile];
  content.insert(content.end(), data, data + n);
  return true;
}

bool BoxStorage::CloseFile() {
  // Returns false when no file was open. The mode and position left behind do not matter, because
  // the next open sets them again.
  const bool wasOpen = m_openFile.has_value();
  m_openFile.reset();
  return wasOpen;
}

void BoxStorage::SelectArea(uint16_t area) {
  m_selectedArea = area;
  // Selecting an area throws away bytes that were written but not committed under an earlier
  // selection.
  m_areaBuffer.clear();
}

bool BoxStorage::WriteArea(const uint8_t* data, size_t n) {
  if (!m_selectedArea) {
    return false;
  }
  m_areaBuffer.insert(m_areaBuffer.end(), data, data + n);
  return true;
}

std::optional<uint16_t> BoxStorage::CommitArea() {
  if (!m_selectedArea) {
    return std::nullopt;
  }
  const uint16_t area = *m_selectedArea;
  // Replaces the area's whole earlier content; a commit with no writes stores an empty area.
  areas[area] = m_areaBuffer;
  m_selectedArea.reset();
  m_areaBuffer.clear();
  return area;
}

// Leaves the files and areas maps as they are.
void BoxStorage::Reset() {
  m_openFile.reset();
  m_selectedArea.reset();
  m_areaBuffer.clear();
}
