#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The configurator's icon: a box sending out its signal.
wxBitmap DrawProgramIcon(int side);
// The icon at the sizes a desktop asks for, for the window.
wxIconBundle MakeProgramIcons();
