/*
 * Draws the status pictures as transparent square bitmaps at whatever pixel size is asked. Each
 * drawer hands a painting lambda to PaintSquare, which owns the image and the graphics context.
 * Every coordinate and pen width is scaled by the side, so the shapes keep their proportions at
 * any size.
 */
#include "service/StripArt.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Painter = std::function<void(wxGraphicsContext& gc, double side)>;

// Paints on a transparent square image, so the pictures sit on any background.
wxBitmap PaintSquare(int side, const Painter& paint) {
  wxImage image(side, side);
  image.InitAlpha();
  // Every pixel starts fully transparent; only what the painter draws shows.
  std::fill_n(image.GetAlpha(), side * side, 0);
  {
    // The context lives in this inner scope so its drawing is written back into the image when it
    // is destroyed, before the bitmap is made from the image.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    paint(*gc, side);
  }
  return wxBitmap(image);
}

}  // namespace

wxBitmap DrawLamp(int side, const wxColour* light) {
  return PaintSquare(side, [light](wxGraphicsContext& gc, double s) {
    // Antialiasing is off so the rectangles fall on whole pixels. At side 16 the frame is
    // floor(16/8) = 2, the white face is 12 px wide starting at 2, and a lit square is 8 px wide
    // starting at 4; a null light leaves the lamp unlit.
    gc.SetAntialiasMode(wxANTIALIAS_NONE);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(128, 128, 128)));
    gc.DrawRectangle(0, 0, s, s);
    const double frame = std::max(1.0, std::floor(s / 8));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawRectangle(frame, frame, s - 2 * frame, s - 2 * frame);
    if (light) {
      const double inset = std::floor(s / 4);
      gc.SetBrush(wxBrush(*light));
      gc.DrawRectangle(inset, inset, s - 2 * inset, s - 2 * inset);
    }
  });
}

wxBitmap DrawWarningSign(int side) {
  return PaintSquare(side, [](wxGraphicsContext& gc, double s) {
    wxGraphicsPath triangle = gc.CreatePath();
    triangle.MoveToPoint(s * 0.5, s * 0.06);
    triangle.AddLineToPoint(s * 0.96, s * 0.9);
    triangle.AddLineToPoint(s * 0.04, s * 0.9);
    triangle.CloseSubpath();
    gc.SetPen(wxPen(wxColour(150, 20, 20), std::max(1.0, s / 24)));
    gc.SetBrush(wxBrush(wxColour(215, 35, 35)));
    gc.DrawPath(triangle);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxWHITE_BRUSH);
    // The bar and the dot are both centred on x = 0.5 s.
    gc.DrawRoundedRectangle(s * 0.445, s * 0.32, s * 0.11, s * 0.34, s * 0.04);
    gc.DrawEllipse(s * 0.44, s * 0.72, s * 0.12, s * 0.12);
  });
}

wxBitmap DrawLogButtonFace(int side) {
  return PaintSquare(side, [](wxGraphicsContext& gc, double s) {
    // The window: a title bar over a dark screen.
    gc.SetPen(wxPen(wxColour(60, 70, 90), std::max(1.0, s / 20)));
    gc.SetBrush(wxBrush(wxColour(70, 110, 170)));
    gc.DrawRectangle(s * 0.08, s * 0.12, s * 0.84, s * 0.76);
    gc.SetBrush(wxBrush(wxColour(20, 28, 36)));
    // Drawn over the blue rectangle, this leaves only the band from 0.12 s to 0.28 s blue, as the
    // title bar.
    gc.DrawRectangle(s * 0.08, s * 0.28, s * 0.84, s * 0.6);
    // The trace.
    wxGraphicsPath trace = gc.CreatePath();
    trace.MoveToPoint(s * 0.14, s * 0.6);
    trace.AddLineToPoint(s * 0.32, s * 0.6);
    trace.AddLineToPoint(s * 0.4, s * 0.38);
    trace.AddLineToPoint(s * 0.5, s * 0.8);
    trace.AddLineToPoint(s * 0.58, s * 0.5);
    trace.AddLineToPoint(s * 0.66, s * 0.6);
    trace.AddLineToPoint(s * 0.86, s * 0.6);
    gc.SetPen(wxPen(wxColour(90, 230, 120), std::max(1.0, s / 14)));
    gc.StrokePath(trace);
  });
}

wxBitmap DrawClockFace(int side) {
  return PaintSquare(side, [](wxGraphicsContext& gc, double s) {
    const double c = s / 2;
    // The radius leaves room for the rim's stroke; at side 32 the centre is 16 and the radius 14.
    const double r = s / 2 - std::max(1.0, s / 16);
    gc.SetPen(wxPen(wxColour(64, 64, 64), std::max(1.0, s / 14)));
    gc.SetBrush(*wxWHITE_BRUSH);
    gc.DrawEllipse(c - r, c - r, 2 * r, 2 * r);
    // Hour marks at 12, 3, 6 and 9, then the hands at ten past ten.
    gc.SetPen(wxPen(wxColour(64, 64, 64), std::max(1.0, s / 20)));
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2;
      gc.StrokeLine(c + std::cos(a) * r * 0.75, c + std::sin(a) * r * 0.75, c + std::cos(a) * r,
                    c + std::sin(a) * r);
    }
    const auto hand = [&](double turn, double length) {
      // Turn 0 points straight up, and because y grows downward larger turns go clockwise. The
      // hour hand at 10.2/12 sits a little past ten; the minute hand at 2/12 shows ten minutes.
      const double a = turn * 2 * M_PI - M_PI / 2;
      gc.StrokeLine(c, c, c + std::cos(a) * r * length, c + std::sin(a) * r * length);
    };
    gc.SetPen(wxPen(wxColour(20, 20, 20), std::max(1.0, s / 12)));
    hand(10.2 / 12, 0.5);
    hand(2.0 / 12, 0.8);
  });
}
