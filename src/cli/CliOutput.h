#pragma once

#include <ostream>

// Where a command prints. A command running for one box of many prints into that box's own
// buffers, so that boxes served on parallel threads never mix their lines; everywhere else
// this is standard output and standard error.
std::ostream& Out();
std::ostream& Err();

// While it lives, Out() and Err() on the calling thread write into out and err.
class OutputCapture {
 public:
  OutputCapture(std::ostream& out, std::ostream& err);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

 private:
  std::ostream* m_oldOut;
  std::ostream* m_oldErr;
};
