#include <wx/app.h>

#include <cstdio>

#include "app/CLumoxIfaceApp.h"
#include "app/LaunchOptions.h"
#include "app/StartupValues.h"
#include "link/ProgramVersion.h"
#include "page/DrawnScrollBars.h"

// The options and the start folder are settled before the toolkit starts, so a wrong option or
// a folder that cannot be made is reported without a display.
int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "velmora: %s\n%s\n", error.c_str(), kLaunchUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s\n", kLaunchUsage);
    return 0;
  }
  if (options.version) {
    std::printf("velmora %s\n", ProgramVersionText().c_str());
    return 0;
  }
  std::string startFolder;
  if (!ChooseStartFolder(options.folder, startFolder, error)) {
    std::fprintf(stderr, "velmora: %s\n", error.c_str());
    return 2;
  }
  AskForDrawnScrollBars();
  wxApp::SetInstance(new CLumoxIfaceApp(options, startFolder));
  int toolkitArgc = 1;
  return wxEntry(toolkitArgc, argv);
}
