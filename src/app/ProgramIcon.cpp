/*
 * Draws the program icon with drawing calls scaled to the side length onto a transparent square
 * image, then gathers several sizes into an icon bundle for the window.
 */
#include "app/ProgramIcon.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <memory>

wxBitmap DrawProgramIcon(int side) {
  wxImage image(side, side);
  image.InitAlpha();
  // Every pixel starts fully transparent, so only what the context paints shows.
  std::fill_n(image.GetAlpha(), side * side, 0);
  {
    // The context lives in its own scope so that it is destroyed, and its drawing written into the
    // image, before the image becomes a bitmap.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    const double s = side;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(wxColour(24, 92, 120)));
    gc->DrawRoundedRectangle(0, 0, s, s, s * 0.18);
    // The box, with its front lamp.
    gc->SetBrush(wxBrush(wxColour(236, 242, 246)));
    gc->DrawRoundedRectangle(s * 0.12, s * 0.58, s * 0.62, s * 0.26, s * 0.05);
    gc->SetBrush(wxBrush(wxColour(60, 200, 90)));
    gc->DrawEllipse(s * 0.2, s * 0.66, s * 0.1, s * 0.1);
    // The signal leaving its antenna.
    gc->SetPen(wxPen(wxColour(236, 242, 246), std::max(1.0, s / 16)));
    gc->StrokeLine(s * 0.6, s * 0.58, s * 0.6, s * 0.38);
    gc->SetPen(wxPen(wxColour(255, 190, 60), std::max(1.0, s / 14)));
    for (const double radius : {0.14, 0.26}) {
      wxGraphicsPath wave = gc->CreatePath();
      wave.AddArc(s * 0.6, s * 0.36, s * radius, -2.4, -0.74, true);
      gc->StrokePath(wave);
    }
  }
  return wxBitmap(image);
}

wxIconBundle MakeProgramIcons() {
  wxIconBundle icons;
  for (const int side : {16, 32, 48, 64}) {
    wxIcon icon;
    icon.CopyFromBitmap(DrawProgramIcon(side));
    icons.AddIcon(icon);
  }
  return icons;
}
