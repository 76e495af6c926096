#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/window.h>

// A rectangle given in dialog units, in pixels of window's font.
inline wxRect DialogRect(wxWindow* window, int x, int y, int width, int height) {
  return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)),
                window->ConvertDialogToPixels(wxSize(width, height)));
}

// The desktop's font at the largest size whose average letter is at most 6 pixels wide, so
// that a dialog unit is about 1.5 x 1.6 pixels as with the dialog font the pages were drawn
// for, whatever font and size the desktop uses. Set on a top-level window, it sizes the
// dialog units of everything inside it.
inline wxFont DialogFont(const wxWindow* window) {
  constexpr double kLargestPoints = 12;
  constexpr double kSmallestPoints = 6;
  constexpr double kStep = 0.25;
  constexpr int kWidestAverageLetter = 6;
  const wxString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  for (double points = kLargestPoints; points > kSmallestPoints; points -= kStep) {
    font.SetFractionalPointSize(points);
    int width = 0;
    int height = 0;
    window->GetTextExtent(letters, &width, &height, nullptr, nullptr, &font);
    // Rounded as the toolkit rounds it for its dialog units.
    if ((width / 26 + 1) / 2 <= kWidestAverageLetter) {
      return font;
    }
  }
  font.SetFractionalPointSize(kSmallestPoints);
  return font;
}
