#pragma once

// GTK otherwise overlays a scroll bar only while the pointer is over it, and a user who never
// sees the settings page's bar never finds the lower part of the page. The toolkit reads the
// setting once, when it starts, and its threads read the environment from then on, so this is
// called before the toolkit starts; elsewhere it does nothing.
void AskForDrawnScrollBars();
