#pragma once

#include <atomic>
#include <chrono>
#include <string>

class BoxModel;

// Serves a box model on the master side of a pseudo-terminal; the configurator opens the
// slave side like any serial port. The slave may be opened and closed any number of times.
class PtyServer {
 public:
  PtyServer() = default;
  ~PtyServer();
  PtyServer(const PtyServer&) = delete;
  PtyServer& operator=(const PtyServer&) = delete;

  // Creates the terminal pair; false when the system has none to give.
  bool Open();
  // The path a client opens, e.g. /dev/pts/3.
  const std::string& SlavePath() const { return m_slavePath; }
  // Answers requests until stop becomes true.
  void Serve(BoxModel& box, const std::atomic<bool>& stop);
  // From now on bytes take as long each way as on a serial line of this rate; 0 paces nothing.
  void SetLineBaud(int baud) { m_lineBaud = baud; }

 private:
  using TimePoint = std::chrono::steady_clock::time_point;

  bool FlushPending(const std::atomic<bool>& stop);
  // When n bytes that started no earlier than from and after lineFree are through the line.
  TimePoint LineTime(TimePoint from, TimePoint& lineFree, size_t n) const;

  int m_master = -1;
  std::string m_slavePath;
  std::string m_pending;
  int m_lineBaud = 0;
  TimePoint m_inboundFree{};
  TimePoint m_outboundFree{};
};
