#include <gtest/gtest.h>

#include <string>

#include "app/WaitingHelp.h"
#include "lang/AddedTexts.h"

namespace {

// A Windows user is pointed to the Start menu, in every language, never to a command line.
TEST(Win32WaitingHelpTest, TheDemoIsStartedFromTheStartMenu) {
  EXPECT_EQ(WaitingHelpText({}, {}, false, 0),
            "No USB serial port found: connect the box with its USB cable and switch it on.\n"
            "No box at hand? Start \"Velmora (demo with a simulated box)\" from the Start menu to "
            "try the program with a simulated box.");
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    const std::string help = WaitingHelpText({{"COM5", ""}}, {}, false, language);
    const std::string howTo = GetAddedText(language, AddedText::kDemoFromStartMenu);
    ASSERT_GE(help.size(), howTo.size());
    EXPECT_EQ(help.substr(help.size() - howTo.size()), howTo);
    EXPECT_EQ(help.find("--demo"), std::string::npos);
  }
}

}  // namespace
