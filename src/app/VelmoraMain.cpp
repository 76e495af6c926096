#include <wx/app.h>

#include <cstdio>

#include "app/CLumoxIfaceApp.h"
#include "app/LaunchOptions.h"
#include "app/WindowTitle.h"

// The options are read before the toolkit starts, so a wrong one is reported without a
// display.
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
  wxApp::SetInstance(new CLumoxIfaceApp(options));
  int toolkitArgc = 1;
  return wxEntry(toolkitArgc, argv);
}
