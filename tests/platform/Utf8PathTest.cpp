/*
 * Checks that a file name in UTF-8 with letters from several scripts and one four-byte character
 * passes through PathFromUtf8 into a real file, comes back from a folder listing through
 * PathToUtf8 byte for byte, and that the round-tripped path opens the same file.
 */
#include "platform/Utf8Path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

// Letters from outside any one ANSI code page, and one outside the 16-bit plane.
const std::string kName =
    "R\xC3\xA9glages-\xC5\x81\xC3\xB3"
    "d\xC5\xBA-\xE6\x97\xA5\xE6\x9C\xAC-\xF0\x9F\x93\xBA.vqc";
const std::u16string kUnits = u"R\u00E9glages-\u0141\u00F3d\u017A-\u65E5\u672C-\U0001F4FA.vqc";

TEST(Utf8PathTest, NonAsciiFileNamesReachTheSystemWhole) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / PathFromUtf8(kName);
  // Comparing UTF-16 units checks the conversion apart from the platform's narrow encoding.
  EXPECT_EQ(file.filename().u16string(), kUnits);
  {
    std::ofstream out(file, std::ios::binary);
    out << "record";
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(PathToUtf8(entry.path().filename()));
    EXPECT_EQ(entry.path().filename().u16string(), kUnits);
  }
  EXPECT_EQ(names, std::vector<std::string>{kName});
  std::ifstream in(PathFromUtf8(PathToUtf8(file)), std::ios::binary);
  std::string content;
  in >> content;
  EXPECT_EQ(content, "record");
}

}  // namespace
