#include "cli/TerminalStrip.h"

#include <algorithm>

namespace {

constexpr int kBarWidth = 40;

}  // namespace

// Only a change is worth a line: the window shows one text at a time, and repeating it
// here would only fill the screen.
void TerminalStrip::ShowStatusMessage(const std::string& text, int32_t, bool) {
  if (text.empty() || text == m_lastText) {
    return;
  }
  Finish();
  m_lastText = text;
  m_lastTenth = -1;  // a new text starts a new transfer
  m_out << text << std::endl;
}

// An empty bar of one step is how the window resets it; there is nothing to draw for it.
void TerminalStrip::SetProgress(int32_t total, int32_t position) {
  if (total <= 1 || position <= 0) {
    Finish();
    m_lastTenth = -1;
    return;
  }
  const int64_t done = std::min<int64_t>(position, total);
  const int percent = static_cast<int>(done * 100 / total);
  if (!m_terminal) {
    const int tenth = percent / 10;
    if (tenth != m_lastTenth) {
      m_lastTenth = tenth;
      m_out << percent << "% (" << done << " of " << total << " bytes)" << std::endl;
    }
    return;
  }
  const int filled = static_cast<int>(done * kBarWidth / total);
  m_out << "\r[" << std::string(static_cast<size_t>(filled), '#')
        << std::string(static_cast<size_t>(kBarWidth - filled), ' ') << "] " << percent << "% "
        << done << "/" << total << std::flush;
  m_barShown = true;
}

void TerminalStrip::Finish() {
  if (m_barShown) {
    m_out << std::endl;
    m_barShown = false;
  }
}
