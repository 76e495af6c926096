#pragma once

#include <wx/app.h>

#include <string>

#include "app/LaunchOptions.h"

// The configurator program: fixes the start-up values in the start folder chosen before the
// toolkit started, finds its ports as the options say (the demo's simulated box, the given
// ports, or the USB serial boxes), runs the main window modally and ends when it closes.
class CLumoxIfaceApp : public wxApp {
 public:
  CLumoxIfaceApp(LaunchOptions options, std::string startFolder)
      : m_options(std::move(options)), m_startFolder(std::move(startFolder)) {}

  // The options were read before the toolkit started; wx's own command line is not used.
  bool OnInit() override { return true; }
  int OnRun() override;

 private:
  LaunchOptions m_options;
  std::string m_startFolder;
};
