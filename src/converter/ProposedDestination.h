#pragma once

#include <string>

// The destination offered for a source opened from a file manager: beside the source, its name
// with ".ts" in place of the extension. A source that is a transport stream already gets
// "-converted" added to its name, so the job never writes over what it reads.
std::string ProposedDestination(const std::string& source);
