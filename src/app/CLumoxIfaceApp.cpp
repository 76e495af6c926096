/*
 * Runs the configurator once: loads the start-up values, takes its ports from a simulated demo box
 * or a port search, shows the main window modally, and returns 1 only when a requested window
 * picture was not saved, else 0.
 */
#include "app/CLumoxIfaceApp.h"

#include <memory>
#include <optional>

#include "app/CLumoxIfaceDlg.h"
#include "app/DemoBox.h"
#include "app/PortSearch.h"
#include "app/StartupValues.h"
#include "app/WindowPicture.h"
#include "platform/DesktopFolder.h"
#include "service/WxNotices.h"

int CLumoxIfaceApp::OnRun() {
  auto program = std::make_unique<ProgramWide>();
  program->startup = LoadStartupValues(m_startFolder, DesktopFolder());
  // The demo box stays alive until OnRun returns, past the window's modal run.
  std::optional<DemoBox> demoBox;
  if (m_options.demo) {
    program->ports = demoBox.emplace(m_options.demoModel).Ports();
    program->demo = true;
  } else {
    SearchPorts(*program, m_options.ports);
  }
  WxNotices notices;
  CLumoxIfaceDlg window(nullptr, *program, notices);
  SetTopWindow(&window);
  std::unique_ptr<WindowPicture> picture;
  if (!m_options.screenshotPath.empty()) {
    picture = std::make_unique<WindowPicture>(window, m_options.screenshotPath);
  }
  window.ShowModal();
  return picture && !picture->Saved() ? 1 : 0;
}
