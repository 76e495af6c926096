/*
 * Shows the converter window modally as the whole run of the toolkit; the program returns 0 once
 * it closes.
 */
#include "converter/NorvaneApp.h"

#include "converter/NorvaneDlg.h"
#include "converter/StartFolder.h"

wxIMPLEMENT_APP_NO_MAIN(CNorvaneApp);

int CNorvaneApp::OnRun() {
  CNorvaneDlg dialog(nullptr, CurrentStartFolder());
  SetTopWindow(&dialog);
  dialog.ShowModal();
  return 0;
}
