#include "cli/TerminalStrip.h"

void TerminalStrip::ShowStatusMessage(const std::string& text, int32_t, bool) {
  m_strText = text;
  m_nPercent = -1;
  if (!m_bTerminal) {
    std::fprintf(m_out, "%s\n", text.c_str());
    return;
  }
  Redraw();
}

void TerminalStrip::SetProgress(int32_t total, int32_t position) {
  if (!m_bTerminal || total <= 0) {
    return;
  }
  m_nPercent = static_cast<int>(static_cast<int64_t>(position) * 100 / total);
  Redraw();
}

void TerminalStrip::Finish() {
  if (m_bLineOpen) {
    std::fputc('\n', m_out);
    m_bLineOpen = false;
  }
}

void TerminalStrip::Redraw() {
  // Back to the line's start and clear it: the new text may be shorter than the old.
  std::fprintf(m_out, "\r\033[K%s", m_strText.c_str());
  if (m_nPercent >= 0) {
    std::fprintf(m_out, " %3d%%", m_nPercent);
  }
  std::fflush(m_out);
  m_bLineOpen = true;
}
