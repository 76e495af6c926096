/*
 * Checks with a table that ProposedDestination puts the .ts file beside the source, in the same
 * folder. It replaces the extension after the last dot of the file name, or appends one when there
 * is none. Dots in folder names and a leading dot of a hidden name do not count as extensions.
 */
#include "converter/ProposedDestination.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedDestinationTest, IsBesideTheSourceWithTheTsExtension) {
  const struct {
    const char* source;
    const char* destination;
  } kCases[] = {
      {"/home/u/Videos/clip.mp4", "/home/u/Videos/clip.ts"},
      {"/home/u/Videos/clip.final.avi", "/home/u/Videos/clip.final.ts"},
      {"/home/u/Videos/clip", "/home/u/Videos/clip.ts"},
      {"/media/My Disk/été.mkv", "/media/My Disk/été.ts"},
      {"/in.d/clip", "/in.d/clip.ts"},
      {"clip.mov", "clip.ts"},
      {"/v/.hidden", "/v/.hidden.ts"},
      // A transport stream is not written over by its own conversion.
      {"/v/clip.ts", "/v/clip-converted.ts"},
      {"/v/clip.TS", "/v/clip-converted.ts"},
      {"/v/clip.mts", "/v/clip.ts"},
  };
  // Each case is traced by its source, so a failure names its row.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ProposedDestination(c.source), c.destination);
  }
}

}  // namespace
