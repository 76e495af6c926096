#pragma once

#include <string>
#include <string_view>

enum class NewFileResult { Created, Exists, Failed };

// Creates path as a new file holding contents. A file of that name already there is never
// opened (Exists). On a failure to write, the new file is removed again (Failed).
NewFileResult CreateNewFile(const std::string& path, std::string_view contents);

// This process's id, which keeps job file names of concurrent converters apart.
long CurrentProcessId();
