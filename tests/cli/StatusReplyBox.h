#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "sim/BoxModel.h"

// A simulated box of a model on a pseudo-terminal of its own, served from a background thread,
// whose status reply is the record given, byte for byte; every other request is the simulated
// box's. For statuses the simulated box never reports.
class StatusReplyBox {
 public:
  StatusReplyBox(uint8_t modelCode, std::vector<uint8_t> statusRecord);
  ~StatusReplyBox();
  StatusReplyBox(const StatusReplyBox&) = delete;
  StatusReplyBox& operator=(const StatusReplyBox&) = delete;

  // The side a client opens like a serial port; empty when no terminal could be made.
  const std::string& Path() const { return m_path; }

 private:
  void Serve();
  std::vector<uint8_t> ReplyTo(const std::vector<uint8_t>& frame, uint8_t code, bool ok);
  void WriteAll(const std::vector<uint8_t>& bytes);

  BoxModel m_box;
  std::vector<uint8_t> m_status;
  std::string m_path;
  int m_master = -1;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
