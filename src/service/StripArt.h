#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

// The status strip's pictures, drawn in code at the pixel size of the control that shows
// them, so they stay crisp whatever the dialog-unit size of the system font.

// A lamp: grey frame and white face; a lit lamp has a square of `light` in its middle.
wxBitmap DrawLamp(int side, const wxColour* light);
// A red warning triangle with a white exclamation mark.
wxBitmap DrawWarningSign(int side);
// The log button's face: a small window showing a signal trace.
wxBitmap DrawLogButtonFace(int side);
// A clock face, for the page's clock icon and the clock dialog, drawn here with the strip's
// pictures so that all of them are painted the same way.
wxBitmap DrawClockFace(int side);

const wxColour kActivityLampColour(40, 170, 60);
const wxColour kTransferLampColour(220, 40, 30);
