// The status poll: the inputs of the programs, the USB play/record state, the box's files
// and its clock, redrawn only when they change.
#include <cstdio>

#include "config/page/PageControlIds.h"
#include "config/page/PageWindow.h"
#include "config/page/SettingsSession.h"
#include "link/CXmit.h"
#include "link/CommandCodes.h"

namespace {

// One status text per program slot, indexed by k from 0 up to kMaxPrograms.
constexpr int kStatusTexts[] = {1116, 1172};
// Enabled and disabled together, by whether the status reports a file list.
constexpr int kFileControls[] = {kFileList, kPlayFileEdit, 1108, 1109, 1110};
constexpr uint8_t kRecording = 1;
constexpr uint8_t kPlaying = 2;

// Compares the whole struct, so a change to a field that InputText does not show still counts as a
// change.
bool SameShownValues(const ProgramStatus& a, const ProgramStatus& b) {
  return a == b;
}

// "1080P50 PCM": lines, P or i, picture rate, audio.
std::string InputText(const ProgramStatus& program) {
  // The text is cut off at 31 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%d%s%d %s", program.InputLines,
                program.InputProgressive ? "P" : "i", program.InputRate,
                program.InputAc3 ? "AC3" : "PCM");
  return text;
}

}  // namespace

void SettingsSession::PollStatus() {
  // A failed send or an empty reply leaves the page showing the last good status.
  if (!m_link.SendCommand(kCmdReadStatus, nullptr, 0, kReadStatusTimeoutMs) ||
      m_link.m_nReplyLen <= 0) {
    return;
  }
  if (!ParseStatusRecord(m_link.m_abReply.data(), static_cast<size_t>(m_link.m_nReplyLen),
                         ModelCode(), m_notices, m_status)) {
    return;
  }
  // The clock is checked on every poll; the rest is redrawn only when ShowStatus sees a change.
  ShowClockText();
  ShowStatus();
}

void SettingsSession::ShowClockText() {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", m_status.ClockHour, m_status.ClockMinute);
  if (m_window.Text(kClockText) != text) {
    m_window.SetText(kClockText, text);
  }
}

void SettingsSession::ShowStatus() {
  const std::string names = JoinFileNames(m_status);
  // Changes are found by comparing with m_shownStatus and m_strShownNames, the snapshot of what
  // was last drawn.
  bool changed = names != m_strShownNames ||
                 m_status.FileListPresent != m_shownStatus.FileListPresent ||
                 m_status.AutoMode != m_shownStatus.AutoMode;
  for (size_t k = 0; k < kMaxPrograms; ++k) {
    changed = changed || !SameShownValues(m_status.Programs[k], m_shownStatus.Programs[k]);
  }
  if (!changed) {
    return;
  }
  for (size_t k = 0; k < kMaxPrograms; ++k) {
    const ProgramStatus& program = m_status.Programs[k];
    m_shownStatus.Programs[k] = program;
    m_window.SetText(kStatusTexts[k], InputText(program));
    m_window.Show(kStatusTexts[k], program.InputPresent != 0);
  }
  // The snapshot is updated only after a redraw, so the next poll compares against what is
  // actually on screen.
  m_strShownNames = names;
  m_shownStatus.FileListPresent = m_status.FileListPresent;
  m_shownStatus.AutoMode = m_status.AutoMode;

  const ProgramStatus& programA = m_status.Programs[0];
  m_window.Enable(kRecordIndicator, programA.UsbState == kRecording);
  m_window.Enable(kPlayIndicator, programA.UsbState == kPlaying);
  // The HDMI light is on whenever program A is not recording and reports some input lines.
  m_window.Enable(kHdmiIndicator, programA.UsbState != kRecording && programA.InputLines != 0);
  m_window.SetText(kAutoText, AutoModeText(m_status.AutoMode));

  // The play file is read before the list is replaced, so the user's chosen file can be selected
  // again in the new list.
  const std::string playFile = m_window.Text(kPlayFileEdit);
  m_window.SetItems(kFileList, m_status.FileNames);
  int selected = -1;
  for (size_t k = 0; k < m_status.FileNames.size(); ++k) {
    if (m_status.FileNames[k] == playFile) {
      selected = static_cast<int>(k);
      break;
    }
  }
  // Selection stays -1, meaning none, when the play file is not among the box's files.
  m_window.SetSelection(kFileList, selected);
  for (const int id : kFileControls) {
    m_window.Enable(id, m_status.FileListPresent);
  }
}
