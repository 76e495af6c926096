#include <wx/app.h>

#include <string>

#include "converter/CNorvaneApp.h"
#include "converter/CommandLineForm.h"
#include "platform/ProgramArguments.h"

// With options the converter runs one job without a window (no display needed). A lone file,
// as a file manager's "Open with" passes it, opens the window with that file as the source;
// nothing at all opens the empty window.
int main(int argc, char** argv) {
  std::string source;
  if (argc == 2 && argv[1][0] != '-') {
    // As UTF-8 on every system: Windows hands main its arguments in the ANSI code page.
    source = ProgramArguments(argc, argv)[1];
  } else if (argc > 1) {
    return RunCommandLineForm(argc, argv);
  }
  wxApp::SetInstance(new CNorvaneApp(source));
  int toolkitArgc = 1;
  return wxEntry(toolkitArgc, argv);
}
