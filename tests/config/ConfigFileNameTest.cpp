/*
 * Checks CompleteConfigFileName against a table of paths and model codes: model 121 gets ".vqc",
 * the other codes shown get ".itc", and a path already ending in the right extension comes back
 * unchanged.
 */
#include "record/ConfigFileName.h"

#include <gtest/gtest.h>

namespace {

// Per the table, the match ignores letter case and dots in directory names, yet a file name with a
// second dot, such as "a.b.itc", still gains the extension.
TEST(ConfigFileNameTest, CompletesTheExtensionOfTheConnectedKind) {
  const struct {
    std::string path;
    uint8_t model;
    std::string completed;
  } kCases[] = {
      {"unit7", 121, "unit7.vqc"},
      {"unit7.VQC", 121, "unit7.VQC"},
      {"unit7.itc", 121, "unit7.itc.vqc"},
      {"old.itc", 134, "old.itc"},
      {"old.itc", 121, "old.itc.vqc"},
      {"/home/u/box.configs/a.vqc", 121, "/home/u/box.configs/a.vqc"},
      {"/home/u/.local/share/velmora/config/a", 134, "/home/u/.local/share/velmora/config/a.itc"},
      {"/home/u/.local/share/velmora/config/a.itc", 134,
       "/home/u/.local/share/velmora/config/a.itc"},
      {"/home/u/.local/a.b.itc", 134, "/home/u/.local/a.b.itc.itc"},
      {"/home/u/.local/", 134, "/home/u/.local/.itc"},
      {"a.b.itc", 142, "a.b.itc.itc"},
      {"itc", 128, "itc.itc"},
      {"", 128, ".itc"},
  };
  for (const auto& c : kCases) {
    // The trace names the path of a failing row.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(CompleteConfigFileName(c.path, c.model), c.completed);
  }
}

}  // namespace
