#pragma once

#include <wx/image.h>
#include <wx/window.h>

// What the display shows where window is, as the user sees it, once what is pending is drawn:
// read back from the screen, so a control that does not draw its state is caught.
wxImage ScreenPicture(wxWindow& window);
