#include <windows.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "converter/FfmpegLookup.h"

namespace {

constexpr const char* kNowhere =
    " nor on the PATH. Put one in one of these folders or in a folder on the PATH.";

// The folder of this test program, which the lookup takes for the converter's own folder.
std::string ThisProgramsFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(std::wstring(path, length)).parent_path().string();
}

// Folders of this test's own under the temporary folder: start, a, b (with a space) and c.
class Win32FfmpegLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = std::filesystem::temp_directory_path() /
               ("norvane-lookup-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(m_folder);
    for (const char* name : {"start", "a", "b b", "c"}) {
      std::filesystem::create_directories(m_folder / name);
    }
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::string In(const char* name) const { return (m_folder / name).string(); }
  void PutFfmpeg(const char* name) const { std::ofstream(m_folder / name / "ffmpeg.exe") << "MZ"; }

  std::filesystem::path m_folder;
};

TEST_F(Win32FfmpegLookupTest, StartFolderFirstThenThePathInItsOrder) {
  const std::string path = In("a") + ";;\"" + In("b b") + "\";" + In("c") + ";";
  EXPECT_EQ(FindFfmpeg(In("start"), path), "");
  PutFfmpeg("c");
  EXPECT_EQ(FindFfmpeg(In("start"), path), In("c") + "\\ffmpeg.exe");
  // Between double quotes, as Windows' own PATH may hold a folder.
  PutFfmpeg("b b");
  EXPECT_EQ(FindFfmpeg(In("start"), path), In("b b") + "\\ffmpeg.exe");
  // A folder of that name is no program.
  std::filesystem::create_directory(m_folder / "a" / "ffmpeg.exe");
  EXPECT_EQ(FindFfmpeg(In("start"), path), In("b b") + "\\ffmpeg.exe");
  PutFfmpeg("start");
  EXPECT_EQ(FindFfmpeg(In("start"), path), In("start") + "\\ffmpeg.exe");
}

TEST_F(Win32FfmpegLookupTest, MissingMessageNamesEachFolderLookedInOnce) {
  const std::string message = FfmpegMissingMessage(In("start"));
  const std::string begin = "Conversion failed: ffmpeg.exe was not found in " + In("start") + ", " +
                            ThisProgramsFolder() + ", ";
  const std::string end = std::string("\\Norvane,") + kNowhere;
  ASSERT_GT(message.size(), begin.size() + end.size()) << message;
  EXPECT_EQ(message.substr(0, begin.size()), begin);
  EXPECT_EQ(message.substr(message.size() - end.size()), end);
  // The local application data folder, between the two.
  const std::string data = message.substr(begin.size(), message.size() - begin.size() - end.size());
  EXPECT_EQ(data.find(", "), std::string::npos) << message;
  EXPECT_NE(data.find(":\\"), std::string::npos) << message;

  // Started from its own folder, however spelt, the converter names it once.
  std::string spelt = ThisProgramsFolder();
  for (char& c : spelt) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const std::string& start : {ThisProgramsFolder(), spelt}) {
    SCOPED_TRACE(start);
    EXPECT_EQ(FfmpegMissingMessage(start), "Conversion failed: ffmpeg.exe was not found in " +
                                               start + ", " + data + "\\Norvane," + kNowhere);
  }
}

}  // namespace
