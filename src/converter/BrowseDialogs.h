#pragma once

#include <wx/filedlg.h>

#include <memory>

enum class BrowseTarget { Source, Destination };

// The file dialog of a browse button: "Source" opens a file of any kind, "Destination" saves a
// ".ts" file and asks before overwriting. No initial folder or name.
std::unique_ptr<wxFileDialog> MakeBrowseDialog(wxWindow* parent, BrowseTarget target);

// Shows the dialog and returns the chosen path; empty when it was cancelled (GTK still reports
// the highlighted file after a cancel, so the answer is looked at).
wxString ShowAndTakePath(wxFileDialog& dialog);
