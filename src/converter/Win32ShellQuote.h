#pragma once

#include <string>
#include <string_view>

// The text as it must stand between the double quotes of a word of a program's command line
// for the program's own reading of that line to give back exactly the text: the backslashes
// that end it doubled, so that none is taken as escaping the closing quote.
std::string WithEndingBackslashesDoubled(std::string_view text);
