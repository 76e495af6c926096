#pragma once

#include <wx/iconbndl.h>

// The converter's window icon, drawn at the usual sizes: a film frame turning into a stream.
wxIconBundle MakeNorvaneIcons();
