#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "link/StatusStrip.h"

// The status strip of the command-line tool: texts as lines, and the progress of a transfer
// as a bar redrawn in place on a terminal, or as a line every tenth of the way when the
// output goes to a file or a pipe.
class TerminalStrip : public StatusStrip {
 public:
  TerminalStrip(std::ostream& out, bool terminal) : m_out(out), m_terminal(terminal) {}

  void ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) override;
  void SetProgress(int32_t total, int32_t position) override;
  void FlashActivity(bool) override {}
  void ShowWarningSign(bool) override {}

  // Ends a bar drawn in place, so that what follows starts on a line of its own.
  void Finish();

 private:
  std::ostream& m_out;
  bool m_terminal;
  bool m_barShown = false;
  int m_lastTenth = -1;
  std::string m_lastText;
};
