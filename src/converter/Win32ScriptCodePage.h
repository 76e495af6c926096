#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text as bytes of codePage, when reading those bytes back in the same page gives exactly
// the text; nothing when a character has no place in the page (no look-alike stands in for
// it). Text is UTF-8.
std::optional<std::string> ScriptBytesInCodePage(std::string_view text, unsigned codePage);

// cmd reads a batch file in its console's code page, which for the new console that runs the
// script is the OEM code page; the script is written in it.
unsigned ScriptCodePage();
