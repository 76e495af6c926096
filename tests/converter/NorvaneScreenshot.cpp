#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <iostream>

#include "ChildControl.h"
#include "ScratchFolder.h"
#include "ScreenPicture.h"
#include "TestMedia.h"
#include "converter/CNorvaneDlg.h"
#include "converter/NorvaneControls.h"

// Saves a picture of the converter window as its user sees it after a conversion that failed
// (ffmpeg's text in the log view) or one that succeeded. Run by screenshot.sh.
namespace {

void SaveWindow(wxWindow& window, const wxString& path) {
  window.Raise();
  window.Refresh();
  for (int i = 0; i < 50; ++i) {
    wxYield();
    wxMilliSleep(20);
  }
  ScreenPicture(window).SaveFile(path, wxBITMAP_TYPE_PNG);
  std::cout << path << "\n";
}

void Convert(CNorvaneDlg& dialog, const std::string& source, const std::string& destination) {
  wxDynamicCast(dialog.FindWindow(kIdSource), wxTextCtrl)->SetValue(wxString::FromUTF8(source));
  wxDynamicCast(dialog.FindWindow(kIdDestination), wxTextCtrl)
      ->SetValue(wxString::FromUTF8(destination));
  wxCommandEvent click(wxEVT_BUTTON, kIdConvert);
  dialog.ProcessWindowEvent(click);
  WaitUntilEnded(dialog.JobScriptPid());
  dialog.HandleTimer(kLogOpenTimer);
  dialog.HandleTimer(kLogReadTimer);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: norvane_screenshot failed|done PICTURE.png\n";
  if (argc != 3 || (std::string(argv[1]) != "failed" && std::string(argv[1]) != "done")) {
    std::cerr << usage;
    return 2;
  }
  const bool succeed = std::string(argv[1]) == "done";
  const wxString picture = wxString::FromUTF8(argv[2]);
  wxApp::SetInstance(new wxApp());
  int wxArgc = 1;  // the arguments are ours, not options for wxWidgets
  if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) {
    return 1;
  }
  wxInitAllImageHandlers();
  ScratchFolder folder;
  if (succeed) {
    MakeClip(folder / "holiday.mp4", 5);
  }
  auto* dialog = new CNorvaneDlg(nullptr, folder.Path());
  dialog->Show();
  Convert(*dialog, folder / "holiday.mp4", folder / "holiday.ts");
  dialog->HandleTimer(kFormCheckTimer);
  SaveWindow(*dialog, picture);
  dialog->Destroy();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
