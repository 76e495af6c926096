// The main window gives its page the start folder: the logo list comes from its logos
// folder and LOAD opens in its config folder.
#include <gtest/gtest.h>
#include <wx/combobox.h>

#include <filesystem>
#include <memory>

#include "app/CLumoxIfaceDlg.h"
#include "page/CSetting.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

// Ids the page's controls are looked up by.
constexpr int kLogoList = 1082;
constexpr int kLoadButton = 1073;

TEST(MainWindowFolderTest, PageTakesLogosFromAndLoadsInTheStartFolder) {
  TempFolder folder;
  // Two logos written out of name order plus a text file: the list must hold just the two .dg1
  // files, alpha first.
  folder.WriteFile("logos/station.dg1", "x");
  folder.WriteFile("logos/alpha.dg1", "x");
  folder.WriteFile("logos/readme.txt", "x");
  ProgramWide program;
  program.startup.StartFolder = folder.Path().string();
  program.startup.ManufacturerMode = true;
  // An empty port list gives the window no box to connect to while the page is checked.
  program.ports.list = [] { return std::vector<std::string>{}; };
  RecordingNotices notices;
  auto window = std::make_unique<CLumoxIfaceDlg>(nullptr, program, notices);

  const auto* logos = dynamic_cast<wxComboBox*>(window->Page().FindWindow(kLogoList));
  ASSERT_NE(logos, nullptr);
  ASSERT_EQ(logos->GetCount(), 2u);
  EXPECT_EQ(logos->GetString(0), "alpha.dg1");
  EXPECT_EQ(logos->GetString(1), "station.dg1");

  std::string offeredFolder;
  // Replaces the file dialog: records the folder offered and returns an empty string instead of a
  // file.
  window->Page().SetFileChooser([&](const CSetting::FileChoice& choice) {
    offeredFolder = choice.folder;
    return std::string();
  });
  wxCommandEvent click(wxEVT_BUTTON, kLoadButton);
  // The click goes straight to the button's handlers, with no real mouse event.
  window->Page().FindWindow(kLoadButton)->ProcessWindowEvent(click);
  // The config folder did not exist before the click; the click must both offer it and create it.
  EXPECT_EQ(std::filesystem::path(offeredFolder), folder.Path() / "config");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "config"));
}

}  // namespace
