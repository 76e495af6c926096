#pragma once

#include <string>
#include <string_view>

// The text as one sh word that stands for exactly itself: between single quotes, each
// embedded single quote written as '\''. Nothing inside single quotes is special to sh, so
// quotes, $, back-quotes, spaces and any other bytes reach the program unchanged.
std::string QuoteForShell(std::string_view text);
