#pragma once

#include <wx/app.h>

#include <string>

// The converter program: one window, run modally; the program ends when it closes. A source
// given at start is filled in with a destination proposed beside it.
class CNorvaneApp : public wxApp {
 public:
  explicit CNorvaneApp(std::string source) : m_source(std::move(source)) {}

  // The command line was read before the toolkit started; wx's own parsing is not used.
  bool OnInit() override { return true; }
  int OnRun() override;

 private:
  std::string m_source;
};
