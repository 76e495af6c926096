/*
 * Runs the converter window modally from the current start folder, first filling in a source given
 * at start.
 */
#include "converter/CNorvaneApp.h"

#include "converter/CNorvaneDlg.h"
#include "converter/StartFolder.h"

int CNorvaneApp::OnRun() {
  CNorvaneDlg dialog(nullptr, CurrentStartFolder());
  if (!m_source.empty()) {
    dialog.OpenSource(m_source);
  }
  SetTopWindow(&dialog);
  dialog.ShowModal();
  return 0;
}
