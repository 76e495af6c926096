/*
 * Tests ListFilesWithExtension on a folder's own entries. It must list bare names whose extension
 * matches regardless of letter case, and leave out subfolder contents, folders named with the
 * extension, and near misses. It must return them in the expected order, and give an empty list
 * for a missing folder.
 */
#include "service/FileListing.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

TEST(FileListingTest, ListsMatchingFilesOfTheFolderInNameOrder) {
  TempFolder folder;
  for (const char* name : {"c.bin", "A.BIN", "b.Bin", ".bin", "d.bin.old", "e.bi", "sub/f.bin"}) {
    folder.WriteFile(name, "x");
  }
  std::filesystem::create_directory(folder.Path() / "g.bin");
  // ".bin" counts as having the extension. "d.bin.old", "e.bi", "sub/f.bin" and the folder "g.bin"
  // are absent.
  const std::vector<std::string> expected = {".bin", "A.BIN", "b.Bin", "c.bin"};
  EXPECT_EQ(ListFilesWithExtension(folder.Path(), ".bin"), expected);
}

TEST(FileListingTest, MissingFolderListsNothing) {
  TempFolder folder;
  EXPECT_TRUE(ListFilesWithExtension(folder.Path() / "missing", ".bin").empty());
}

}  // namespace
