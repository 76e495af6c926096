#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

// The converter's icon, a film frame turning into a stream, drawn side × side.
wxImage DrawNorvaneIcon(int side);

// The converter's window icon, drawn at the usual sizes.
wxIconBundle MakeNorvaneIcons();
