#pragma once

#include <cstdio>
#include <string>

#include "service/StatusStrip.h"

// The status strip's texts and progress for the command-line tool, on stderr. On a terminal
// one line is redrawn in place with the text and a percentage; elsewhere (a pipe, a log
// file) each text is one plain line and the progress is left out.
class TerminalStrip : public StatusStrip {
 public:
  TerminalStrip(std::FILE* out, bool terminal) : m_out(out), m_bTerminal(terminal) {}

  void ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) override;
  void SetProgress(int32_t total, int32_t position) override;
  void FlashActivity(bool) override {}
  void ShowWarningSign(bool) override {}

  // Ends the line redrawn in place, so that what follows starts on a line of its own.
  void Finish();

 private:
  void Redraw();

  std::FILE* m_out;
  bool m_bTerminal;
  bool m_bLineOpen = false;
  std::string m_strText;
  int m_nPercent = -1;  // none shown
};
