#pragma once

#include <string>

#include "converter/WorkFolder.h"

// What a job finds at its destination before anything runs.
enum class DestinationState {
  Free,           // the folder is there and nothing of that name in it
  Taken,          // another file is there; it is replaced only when the user agrees
  IsTheSource,    // the source itself, under whatever name
  FolderMissing,  // no folder to write into
};

// Looks at the destination and the folder of place. A destination is the source when both lead
// to one file on one device, links followed: every spelling of a path, a symbolic link and a
// hard link alike. ffmpeg would empty such a source before reading it.
DestinationState CheckDestination(const std::string& source, const JobPlace& place);

// What the converter says when it refuses a job for state; empty for a state that does not
// refuse it by itself.
std::string RefusalMessage(DestinationState state, const JobPlace& place);

inline constexpr const char* kSourceIsDestination =
    "The destination is the source file itself; choose another destination.";
// Followed by the folder.
inline constexpr const char* kDestinationFolderMissing = "The destination folder does not exist: ";
