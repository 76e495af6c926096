#pragma once

#include "lang/AddedTexts.h"

// How the waiting help tells the user to start the demo: on Linux by its command line, on
// Windows by the entry that the setup program puts in the Start menu.
AddedText DemoHowToText();
