/*
 * Draws the converter's icon at any side length using coordinates relative to the side, and
 * gathers 16, 32 and 48 pixel copies into a window icon bundle.
 */
#include "converter/NorvaneIcon.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <memory>

wxImage DrawNorvaneIcon(int side) {
  wxImage image(side, side);
  image.InitAlpha();
  // Every pixel starts fully transparent, so the corners outside the rounded square stay
  // see-through.
  std::fill_n(image.GetAlpha(), side * side, 0);
  {
    // The context is destroyed at the end of this block, before the image is returned; only then
    // does wxWidgets write the drawing into the image.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    const double s = side;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(wxColour(31, 78, 140)));
    // The corner radius is 18% of the side: 5.76 pixels at 32.
    gc->DrawRoundedRectangle(0, 0, s, s, s * 0.18);
    // The film frame with its sprocket holes.
    gc->SetBrush(wxBrush(wxColour(235, 240, 248)));
    gc->DrawRectangle(s * 0.12, s * 0.2, s * 0.42, s * 0.6);
    gc->SetBrush(wxBrush(wxColour(31, 78, 140)));
    for (int hole = 0; hole < 3; ++hole) {
      const double y = s * (0.26 + 0.18 * hole);
      gc->DrawRectangle(s * 0.15, y, s * 0.06, s * 0.09);
      gc->DrawRectangle(s * 0.45, y, s * 0.06, s * 0.09);
    }
    // The arrow into the stream.
    gc->SetBrush(wxBrush(wxColour(255, 170, 40)));
    wxGraphicsPath arrow = gc->CreatePath();
    arrow.MoveToPoint(s * 0.58, s * 0.3);
    arrow.AddLineToPoint(s * 0.9, s * 0.5);
    arrow.AddLineToPoint(s * 0.58, s * 0.7);
    arrow.CloseSubpath();
    gc->FillPath(arrow);
  }
  return image;
}

wxIconBundle MakeNorvaneIcons() {
  wxIconBundle icons;
  for (const int side : {16, 32, 48}) {
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(DrawNorvaneIcon(side)));
    icons.AddIcon(icon);
  }
  return icons;
}
