#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdint>
#include <string>
#include <vector>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/CSetting.h"
#include "record/DeviceConfig.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

// The real settings page on a simulated box behind a pseudo-terminal. The test acts on the
// controls by id and fires the page's timer by its id, as the toolkit would; what the box
// received is read back from its transcript.
class PageOnBox : public testing::Test {
 protected:
  ~PageOnBox() override;

  // Connects a box of the model and starts the page on it, the folder under test as the
  // start folder, in the language (0 English).
  void Open(uint8_t model, OperatingModes modes = {}, int language = 0);

  // Sends the event the toolkit sends for a user's action on the control.
  void Type(int id, const std::string& text);
  void Click(int id);
  void Tick(int times = 1);

  // Transcript lines received since the last call, and their command codes.
  std::vector<std::string> NewLines();
  // The same once there are at least `count`: for a cycle whose last request meets silence,
  // which the box records on its own time.
  std::vector<std::string> NewLinesOnceThereAre(size_t count);
  std::vector<std::string> NewCodes();
  // The configuration a 0x50 transcript line carried, in the connected model's layout.
  DeviceConfig Written(const std::string& line) const;

  wxWindow& Control(int id) const;
  std::string Text(int id) const { return m_page->Text(id); }

  TempFolder m_folder;
  BackgroundBox m_box;
  CXmit m_link;
  BoxIdentity m_identity;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
  wxFrame* m_frame = nullptr;
  CSetting* m_page = nullptr;
  size_t m_seen = 0;
};

using Codes = std::vector<std::string>;
