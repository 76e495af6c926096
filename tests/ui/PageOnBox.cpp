/*
 * Drives the real settings page against a simulated box: Open starts the box with its transcript
 * in the temp folder, links to it through a port list naming only that box, then builds the frame
 * and page. Type, Click and Tick raise the events the toolkit would, and the transcript readers
 * return only lines not returned before, counted by m_seen. Open must run first, as every other
 * call uses m_page or that transcript.
 */
#include "PageOnBox.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "record/ConfigRecord.h"
#include "service/DialogUnits.h"
#include "support/Transcript.h"

// Deleting the frame also destroys the page, its child window.
PageOnBox::~PageOnBox() {
  delete m_frame;
}

// Each ASSERT returns from Open on failure, so a box that does not start leaves no link and no
// page.
void PageOnBox::Open(uint8_t model, OperatingModes modes, int language) {
  SimOptions options;
  options.modelCode = model;
  options.transcriptPath = (m_folder.Path() / "transcript.txt").string();
  ASSERT_TRUE(m_box.Start(options));
  PortSource ports;
  ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
  ASSERT_TRUE(OpenLink(m_link, m_identity, ports));
  m_frame = new wxFrame(nullptr, wxID_ANY, "page");
  m_frame->SetFont(DialogFont(m_frame));
  m_page = new CSetting(m_frame, m_link, m_identity, m_notices, m_strip,
                        PageSetup{modes, language, m_folder.Path().string()});
  ASSERT_TRUE(m_page->StartSettingsPage());
  // Swallows the start-up traffic so a test's first NewLines holds only what the test itself
  // caused.
  NewLines();
}

wxWindow& PageOnBox::Control(int id) const {
  wxWindow* control = m_page->FindWindow(id);
  EXPECT_NE(control, nullptr) << id;
  return *control;
}

void PageOnBox::Type(int id, const std::string& text) {
  // SetValue, unlike the page's own ChangeValue, raises the text event a keystroke raises.
  dynamic_cast<wxTextCtrl&>(Control(id)).SetValue(wxString::FromUTF8(text));
}

void PageOnBox::Click(int id) {
  wxWindow& control = Control(id);
  wxEventType type = wxEVT_BUTTON;
  // The control's value is changed before the event, so the handler reads the state a real click
  // leaves: a radio set, a check box flipped.
  if (auto* radio = dynamic_cast<wxRadioButton*>(&control)) {
    radio->SetValue(true);
    type = wxEVT_RADIOBUTTON;
  } else if (auto* box = dynamic_cast<wxCheckBox*>(&control)) {
    box->SetValue(!box->GetValue());
    type = wxEVT_CHECKBOX;
  }
  wxCommandEvent event(type, id);
  event.SetEventObject(&control);
  control.ProcessWindowEvent(event);
}

void PageOnBox::Tick(int times) {
  for (int k = 0; k < times; ++k) {
    wxTimerEvent event(m_page->PageTimer());
    ASSERT_EQ(event.GetId(), CSetting::kPageTimer);
    m_page->ProcessWindowEvent(event);
  }
}

std::vector<std::string> PageOnBox::NewLines() {
  return NewLinesOnceThereAre(0);
}

// Waits for m_seen + count lines, then drops those already seen; with 3 seen and count 2 it waits
// for 5 lines and returns the lines from the fourth on.
std::vector<std::string> PageOnBox::NewLinesOnceThereAre(size_t count) {
  std::vector<std::string> lines =
      ReadTranscriptOnceItHolds(m_folder.Path() / "transcript.txt", m_seen + count);
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(m_seen));
  m_seen += lines.size();
  return lines;
}

std::vector<std::string> PageOnBox::NewCodes() {
  std::vector<std::string> codes;
  for (const std::string& line : NewLines()) {
    // The first two characters of a line are its command code.
    codes.push_back(line.substr(0, 2));
  }
  return codes;
}

DeviceConfig PageOnBox::Written(const std::string& line) const {
  EXPECT_EQ(line.substr(0, 2), "50");
  const std::vector<uint8_t> bytes = TranscriptPayload(line);
  DeviceConfig config;
  EXPECT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), m_identity.ModelCode, config));
  return config;
}
