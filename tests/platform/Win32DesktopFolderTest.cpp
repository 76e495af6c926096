/*
 * Checks that DesktopFolder gives a UTF-8 path which, converted with PathFromUtf8, equals the
 * shell's known Desktop folder and names an existing directory.
 */
#include <windows.h>
// The known-folder call and its folder ids need windows.h first.
#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/DesktopFolder.h"
#include "platform/Utf8Path.h"

namespace {

TEST(Win32DesktopFolderTest, IsTheShellsDesktopFolder) {
  const auto folder = DesktopFolder();
  ASSERT_TRUE(folder);
  wchar_t* path = nullptr;
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path)));
  const std::filesystem::path expected(path);
  // SHGetKnownFolderPath hands back a COM-allocated string, so it is copied into expected before
  // CoTaskMemFree releases it.
  CoTaskMemFree(path);
  EXPECT_EQ(PathFromUtf8(*folder), expected);
  EXPECT_TRUE(std::filesystem::is_directory(PathFromUtf8(*folder)));
}

}  // namespace
