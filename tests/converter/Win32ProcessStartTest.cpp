#include <windows.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "converter/ScriptEndWait.h"
#include "platform/ProcessStart.h"
#include "platform/Utf8Path.h"

namespace {

std::string SystemInterpreter() {
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  return PathToUtf8(std::wstring(system, length) + L"\\cmd.exe");
}

// The interpreter's exit status when it has run the words of an if after /c.
int StatusOf(const std::vector<std::string>& words, const EnvironmentVariables& added) {
  std::vector<std::string> argv = {SystemInterpreter(), "/d", "/c"};
  argv.insert(argv.end(), words.begin(), words.end());
  std::optional<ChildProcess> child =
      ChildProcess::Start(argv, ChildProcess::Priority::Inherited, {}, added);
  EXPECT_TRUE(child.has_value());
  if (!child) {
    return -1;
  }
  for (int tries = 0; tries < 600 && !child->PollEnd(); ++tries) {
    WaitAtMostUntilEnd(child->Pid(), 100);
  }
  return child->PollEnd().value_or(ProcessEnd{false, -1}).code;
}

// cmd compares the expanded texts with those of its own command line, which is wide text as
// the environment is: no code page comes between them. The words hold no blank, so that they
// reach cmd unquoted.
TEST(Win32ProcessStartTest, AddedVariablesReachTheChildInPlaceOfOursInAnyLetterCase) {
  const std::string value = "th\xC3\xA9irs\xE6\x97\xA5\xE6\x9C\xAC\xC5\x81";
  ASSERT_TRUE(SetEnvironmentVariableW(L"norvane_test_replaced", L"ours"));
  ASSERT_TRUE(SetEnvironmentVariableW(L"NORVANE_TEST_KEPT", L"kept"));
  ASSERT_TRUE(SetEnvironmentVariableW(L"NORVANE_TEST_REPLACEDX", L"kepttoo"));
  EXPECT_EQ(StatusOf({"if", "%NORVANE_TEST_REPLACED%==" + value, "exit", "7"},
                     {{"NORVANE_TEST_REPLACED", value}}),
            7);
  EXPECT_EQ(
      StatusOf({"if", "%NORVANE_TEST_KEPT%+%NORVANE_TEST_REPLACEDX%==kept+kepttoo", "exit", "8"},
               {{"NORVANE_TEST_REPLACED", value}, {"NORVANE_TEST_NEW", "new"}}),
      8);
  EXPECT_EQ(StatusOf({"if", "%NORVANE_TEST_NEW%==new", "exit", "9"}, {{"NORVANE_TEST_NEW", "new"}}),
            9);
  // Without added variables the child has this process's environment.
  EXPECT_EQ(StatusOf({"if", "%NORVANE_TEST_REPLACED%==ours", "exit", "6"}, {}), 6);
  SetEnvironmentVariableW(L"norvane_test_replaced", nullptr);
  SetEnvironmentVariableW(L"NORVANE_TEST_KEPT", nullptr);
  SetEnvironmentVariableW(L"NORVANE_TEST_REPLACEDX", nullptr);
}

}  // namespace
