#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "lang/AddedTexts.h"

namespace {

// The name the setup program gives the demo's Start-menu entry.
std::string DemoEntryName() {
  std::ifstream in(VELMORA_SETUP_SCRIPT);
  std::stringstream script;
  script << in.rdbuf();
  std::smatch match;
  const std::string text = script.str();
  return std::regex_search(text, match, std::regex("!define LINK_DEMO \"([^\"]*)\""))
             ? match[1].str()
             : std::string();
}

// Windows has one entry, in English: every language names it as the Start menu shows it.
TEST(StartMenuNameTest, TheWaitingHelpNamesTheEntryTheSetupProgramMakes) {
  const std::string name = DemoEntryName();
  ASSERT_EQ(name, "Velmora (demo with a simulated box)");
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    EXPECT_NE(GetAddedText(language, AddedText::kDemoFromStartMenu).find("\"" + name + "\""),
              std::string::npos);
  }
}

}  // namespace
