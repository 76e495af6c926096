/*
 * Sets GTK_OVERLAY_SCROLLING to 0 on GTK builds, overwriting any value.
 */
#include "page/DrawnScrollBars.h"

#include <cstdlib>

void AskForDrawnScrollBars() {
#ifdef __WXGTK__
  setenv("GTK_OVERLAY_SCROLLING", "0", 1);
#endif
}
