// Not a test: the converter's batch form, --source ... --destination ..., without the window
// program, for the Windows end-to-end test until norvane.exe is built with its window.
#include "converter/CommandLineForm.h"

int main(int argc, char** argv) {
  return RunCommandLineForm(argc, argv);
}
