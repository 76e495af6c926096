#pragma once

#include <string>
#include <string_view>

// The text as one word of the job script that reaches the program as exactly itself.
// sh: between single quotes, each embedded single quote written as '\''. Nothing inside single
// quotes is special to sh, so quotes, $, back-quotes, spaces and any other bytes pass unchanged.
// cmd: between double quotes, where &, ^, (, ), <, >, | and spaces are plain text; each % doubled,
// since a batch file expands %...% even there; backslashes that end the text doubled, so that
// the program's own reading of its command line does not take the closing quote as one of
// them. ! is plain text too: the script runs with delayed expansion off.
std::string QuoteForShell(std::string_view text);

// Why no quoting makes the text such a word, as the end of a sentence about it; empty when
// QuoteForShell carries it. sh carries every text. cmd carries no double quote (it would end
// the quoting) and no control character (a line feed would end the command); Windows allows
// neither in a file name.
std::string UnquotableReason(std::string_view text);

inline constexpr const char* kHoldsDoubleQuote =
    "holds a double quote, which the command interpreter cannot pass on";
inline constexpr const char* kHoldsControlCharacter = "holds a control character";
