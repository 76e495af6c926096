#pragma once

#include <ostream>

#include "converter/ConversionStart.h"

// Runs one conversion without a window: the same script and the same log following as the
// window, on real time. Each status-line update is written to out as a "time / duration" line,
// then the job's final line. Returns 0 when the conversion succeeded, 1 otherwise.
int RunCommandLineJob(const JobRequest& request, std::ostream& out);
