#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

#include "page/DrawnScrollBars.h"
#include "support/RaisedPriority.h"

namespace {

// A failed toolkit assertion fails the running test; its dialog would wait for a click that
// never comes on the virtual display.
void FailTestOnAssert(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion " << condition.utf8_str() << " in "
                                        << function.utf8_str() << ": " << message.utf8_str();
}

}  // namespace

// Windows need the toolkit, and the toolkit needs a display; listing the tests needs neither.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) {
    return RUN_ALL_TESTS();
  }
  // Before any thread starts: the simulated boxes' threads and the window's own take it on.
  const RaisedPriority raised;
  AskForDrawnScrollBars();
  wxApp::SetInstance(new wxApp);
  wxSetAssertHandler(FailTestOnAssert);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "ui_tests: no display; run under xvfb-run\n");
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
