#include <wx/app.h>

#include "converter/CommandLineForm.h"

// With options the converter runs one job without a window (no display needed); without, it
// opens its window.
int main(int argc, char** argv) {
  if (argc > 1) {
    return RunCommandLineForm(argc, argv);
  }
  return wxEntry(argc, argv);
}
