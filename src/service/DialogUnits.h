#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

// A rectangle given in dialog units, in pixels of window's font.
inline wxRect DialogRect(wxWindow* window, int x, int y, int width, int height) {
  return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)),
                window->ConvertDialogToPixels(wxSize(width, height)));
}
