#pragma once

#include <string>

// The system's own text for an error code of a failed call (errno, or GetLastError on Windows).
std::string SystemErrorText(int code);
