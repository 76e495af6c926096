/*
 * Checks that start-up still works when the process's current folder has been deleted: the start
 * folder falls back to "." and the firmware folder is built below it.
 */
#include "app/StartupValues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace {

TEST(StartFolderRemovedTest, StartFolderIsDotWhenTheCurrentOneWasRemoved) {
  const std::filesystem::path before = std::filesystem::current_path();
  {
    TempFolder start;
    const std::filesystem::path gone = start.Path() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(CurrentStartFolder(), ".");
    const StartupValues v = LoadStartupValues(CurrentStartFolder(), std::nullopt);
    EXPECT_EQ(v.FirmwareFolder, "./firmware/");
    EXPECT_FALSE(v.ManufacturerMode);
  }
  // Restores the working folder so that later tests in the same process do not run inside a
  // removed one.
  std::filesystem::current_path(before);
}

}  // namespace
