/*
 * Runs a box model's pty server on a thread until the shared stop flag is set.
 */
#include "sim/BackgroundBox.h"

BackgroundBox::~BackgroundBox() {
  // The thread uses m_box and m_server, so it is joined before they go.
  Stop();
}

bool BackgroundBox::Start(const SimOptions& options) {
  if (!m_server.Open()) {
    return false;
  }
  m_server.SetLineBaud(options.lineBaud);
  m_box = std::make_unique<BoxModel>(options);
  m_thread = std::thread([this] { m_server.Serve(*m_box, m_stop); });
  return true;
}

void BackgroundBox::Stop() {
  m_stop = true;
  if (m_thread.joinable()) {
    m_thread.join();
  }
}
