#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "sim/BoxModel.h"
#include "sim/PtyServer.h"

// A simulated box served on its own pseudo-terminal from a background thread, for the demo
// mode and for tests that need a real line inside one process.
class BackgroundBox {
 public:
  BackgroundBox() = default;
  ~BackgroundBox();
  BackgroundBox(const BackgroundBox&) = delete;
  BackgroundBox& operator=(const BackgroundBox&) = delete;

  // Creates the terminal and starts answering; false when no terminal could be made.
  bool Start(const SimOptions& options);
  // Stops answering and waits for the thread; the box model stays readable.
  void Stop();

  const std::string& Path() const { return m_server.SlavePath(); }
  // Valid after Start; only read it from another thread after Stop, except SetUnplugged.
  BoxModel& Box() { return *m_box; }

 private:
  PtyServer m_server;
  std::unique_ptr<BoxModel> m_box;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
