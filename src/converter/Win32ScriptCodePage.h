#pragma once

#include <optional>
#include <string>
#include <string_view>

// The batch file's text as bytes of writeCodePage, when the command interpreter, reading those
// bytes in readCodePage, gets back exactly the text; nothing when a character has no place in
// writeCodePage (no look-alike stands in for it) or reads back as another one. Text is UTF-8.
std::optional<std::string> ScriptBytesInCodePage(std::string_view text, unsigned writeCodePage,
                                                 unsigned readCodePage);

// The script is written in the ANSI code page; cmd reads a batch file in its console's code page,
// which for the new console that runs the script is the OEM code page.
unsigned ScriptWriteCodePage();
unsigned ScriptReadCodePage();
