#include <wx/app.h>
#include <wx/init.h>

#include <gtest/gtest.h>

// Window tests need wxWidgets started on a display (ctest runs under xvfb-run); listing the
// tests does not, so the build can discover them without one.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
