#pragma once

#include <string>

// Creates a pseudo-terminal pair whose master side never blocks. Returns the master's
// descriptor and sets slavePath to the side a client opens like a serial port (for example
// /dev/pts/3); -1 when the system has no terminal to give.
int OpenPseudoTerminal(std::string& slavePath);
