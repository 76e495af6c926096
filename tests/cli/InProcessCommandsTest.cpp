// The commands run in the test's own process, against a simulated box served on a thread:
// what the program prints and writes, without starting it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/ConfigCommands.h"
#include "sim/BackgroundBox.h"
#include "support/TempFolder.h"

namespace {

// Reads the whole file as raw bytes into a vector for comparison with the box's record.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InProcessCommandsTest : public testing::Test {
 protected:
  std::ostringstream m_out;
  std::ostringstream m_err;
  // Members are constructed in declaration order, so m_out and m_err exist before m_capture is
  // built from them.
  OutputCapture m_capture{m_out, m_err};
  TempFolder m_folder;
};

TEST_F(InProcessCommandsTest, ConfigGetIntoAFileSavesTheBoxsRecordAndNamesTheFile) {
  BackgroundBox box;
  SimOptions options;
  options.modelCode = 134;
  ASSERT_TRUE(box.Start(options));
  CliContext context;
  context.ports = {box.Path()};
  context.startFolder = m_folder.Path().string();

  const std::string stem = (m_folder.Path() / "site").string();
  // The stem has no extension; the saved path printed on stdout ends in ".itc" for model 134.
  ASSERT_EQ(RunConfigGet(context, stem, false), kExitDone) << m_err.str();
  // The box is stopped before the checks, and its record is still read afterwards through Box().
  box.Stop();

  const std::string saved = stem + ".itc";
  EXPECT_EQ(m_out.str(), saved + "\n");
  EXPECT_EQ(m_err.str(), "");
  EXPECT_EQ(FileBytes(saved), box.Box().ConfigRecord());
}

// A directory named like a record file is refused with the usage exit code and the
// not-regular-file text, and nothing is printed on stdout.
TEST_F(InProcessCommandsTest, ConfigDecodeOfAFolderIsRefusedWithItsReason) {
  const std::filesystem::path folder = m_folder.Path() / "site.vqc";
  std::filesystem::create_directory(folder);

  EXPECT_EQ(RunConfigDecode(folder.string(), 134, false, false), kExitUsage);
  EXPECT_EQ(m_out.str(), "");
  EXPECT_NE(m_err.str().find(kNotRegularFileText), std::string::npos) << m_err.str();
}

}  // namespace
