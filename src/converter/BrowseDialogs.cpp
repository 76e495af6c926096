#include "converter/BrowseDialogs.h"

std::unique_ptr<wxFileDialog> MakeBrowseDialog(wxWindow* parent, BrowseTarget target) {
  if (target == BrowseTarget::Source) {
    // "*" rather than "*.*": on this system a file need not have a dot in its name.
    return std::make_unique<wxFileDialog>(parent, "Source", wxEmptyString, wxEmptyString,
                                          "source|*", wxFD_OPEN);
  }
  return std::make_unique<wxFileDialog>(parent, "Destination", wxEmptyString, wxEmptyString,
                                        "destination|*.ts", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

wxString ShowAndTakePath(wxFileDialog& dialog) {
  return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
