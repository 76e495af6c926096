#pragma once

#include <cstddef>
#include <string_view>

// Numbers typed into date and time fields: digits only, no sign and no spaces.

// The value of text when it is a run of 1 to maxDigits (at most 9) decimal digits and
// nothing else; -1 otherwise.
int ReadDecimalField(std::string_view text, size_t maxDigits);
