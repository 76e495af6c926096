#pragma once

class BoxModel;

// Lets the user pull the demo box's plug from outside the program where the system has
// signals for it (SIGUSR1 unplugs, SIGUSR2 plugs back in); nullptr stops it.
void RouteDemoPlugSignals(BoxModel* box);
