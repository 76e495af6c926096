// The configurator as a user starts it, against its demo box: whatever the toolkit prints on
// the terminal at start is a fault of ours (a control too small for what it must show).
#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

struct StartCase {
  const char* what;
  const char* marker;  // written into the firmware folder; nullptr for none
};

class ProgramStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(ProgramStartTest, StartsWithoutToolkitComplaints) {
  TempFolder folder;
  if (GetParam().marker) {
    folder.WriteFile(std::string("firmware/") + GetParam().marker, "");
  }
  const std::string picture = (folder.Path() / "window.png").string();
  const CommandResult r = RunCommand({BinaryPath("velmora"), "--demo", "--folder",
                                      folder.Path().string(), "--screenshot", picture});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("CRITICAL"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("WARNING"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Modes, ProgramStartTest,
                         testing::Values(StartCase{"Normal", nullptr},
                                         StartCase{"Advanced", "advanced.txt"},
                                         StartCase{"Manufacturer", "manufacturer.txt"}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                           return std::string(info.param.what);
                         });

}  // namespace
