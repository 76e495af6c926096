#pragma once

#include <wx/event.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// Sees what a busy interface thread lets through: a thread of its own queues an event every
// 10 ms, and each one the interface thread handles runs the probe's action there.
class EventProbe : public wxEvtHandler {
 public:
  explicit EventProbe(std::function<void()> onEvent) : m_onEvent(std::move(onEvent)) {
    Bind(wxEVT_THREAD, [this](wxThreadEvent&) { m_onEvent(); });
  }
  ~EventProbe() override { StopPosting(); }

  void StartPosting() {
    m_thread = std::thread([this] {
      while (!m_stop) {
        wxQueueEvent(this, new wxThreadEvent);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  void StopPosting() {
    m_stop = true;
    if (m_thread.joinable()) {
      m_thread.join();
    }
  }

 private:
  std::function<void()> m_onEvent;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
