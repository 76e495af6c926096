#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8 and counted in characters, never cut inside one. A character is a byte that
// is not a continuation byte (10xxxxxx) together with the continuation bytes after it; text
// that is not valid UTF-8 is counted the same way.

// Whole seconds of a "hh:mm:ss.cc" text: the two characters at 0, 3 and 6 are hours, minutes
// and seconds, each read as a decimal integer (leading blanks skipped, optional sign, digits
// up to the first other character, 0 without digits or past the end). Hundredths are ignored.
int ParseSeconds(std::string_view text);

// The 11 characters after "Duration: " at the line's first "Duration:" (fewer when the line
// ends sooner); nothing when the line holds none.
std::optional<std::string> FindDurationText(std::string_view line);

// The 11 characters after the line's last "time=" (fewer when the line ends sooner); nothing
// when the line holds none.
std::optional<std::string> FindTimeText(std::string_view line);

// Whether text has the form hh:mm:ss.cc, digits where the form has them. ffmpeg writes "N/A"
// for the duration of a source it cannot measure.
bool IsClockText(std::string_view text);

// The last message in text: of its pieces between line feeds and carriage returns, the last one
// that is neither blank nor one of ffmpeg's progress updates (they begin with "frame=" or
// "size="), without its trailing blanks. Nothing when there is none.
std::optional<std::string> LastMessageOf(std::string_view text);
