#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The box's storage as the configurator reaches it: a small file system with one open file
// at a time, and numbered memory areas that are selected, filled and committed.
class BoxStorage {
 public:
  BoxStorage();

  // Files. Paths are absolute box paths such as "/logFile".
  std::map<std::string, std::vector<uint8_t>> files;
  bool OpenWrite(const std::string& path);                   // creates or empties the file
  std::optional<int32_t> OpenRead(const std::string& path);  // its size; none when absent
  std::optional<std::vector<uint8_t>> ReadNext(uint16_t count);
  bool Append(const uint8_t* data, size_t n);
  bool CloseFile();

  // Areas: what was last committed to each, and the one being written.
  std::map<uint16_t, std::vector<uint8_t>> areas;
  void SelectArea(uint16_t area);
  bool WriteArea(const uint8_t* data, size_t n);
  // The committed area's number; none without a selection.
  std::optional<uint16_t> CommitArea();

  // Forgets open files and selections, as a restart does.
  void Reset();

 private:
  std::optional<std::string> m_openFile;
  bool m_openForWrite = false;
  size_t m_readPosition = 0;
  std::optional<uint16_t> m_selectedArea;
  std::vector<uint8_t> m_areaBuffer;
};
