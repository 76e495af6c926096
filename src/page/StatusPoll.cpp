/*
 * Polls the box for its status record and draws it on the settings page. Poll sends the
 * read-status command over the link and parses the reply into the caller's DeviceStatus. It then
 * draws the clock on every poll, and the rest only when it differs from m_shownStatus and
 * m_shownNames, the copy of what was last drawn. ForgetShownInputs spoils that copy when a new box
 * connects, so its inputs are drawn at the next poll.
 */
#include "page/StatusPoll.h"

#include <cstdio>

#include "link/CXmit.h"
#include "link/CommandCodes.h"
#include "page/PageControlIds.h"
#include "page/PageControls.h"

namespace {

// One status text per program, A then B, indexed by the program's position.
constexpr int kStatusTexts[] = {kStatusTextA, kStatusTextB};
// These are enabled and disabled together, only while the box reports a file list.
constexpr int kFileControls[] = {kFileList, kPlayFileEdit, kPlayButton, kRecordButton, kStopButton};
constexpr uint8_t kRecording = 1;
constexpr uint8_t kPlaying = 2;
// An input no box reports, so the first status draws every program's input.
constexpr uint16_t kNeverShown = 0x7777;

// Compares every field, not only the drawn ones, so any change in a program's status redraws the
// whole status.
bool SameShownValues(const ProgramStatus& a, const ProgramStatus& b) {
  return a == b;
}

// "1080P50 PCM": lines, P or i, picture rate, audio.
std::string InputText(const ProgramStatus& program) {
  // Example: 1080 lines, progressive, rate 50 and no AC3 give "1080P50 PCM"; snprintf cuts off
  // anything past 31 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%d%s%d %s", program.InputLines,
                program.InputProgressive ? "P" : "i", program.InputRate,
                program.InputAc3 ? "AC3" : "PCM");
  return text;
}

}  // namespace

StatusPoll::StatusPoll(PageControls& controls, CXmit& link, Notices& notices)
    : m_controls(controls), m_link(link), m_notices(notices) {}

void StatusPoll::ForgetShownInputs(int programCount) {
  for (int k = 0; k < programCount; ++k) {
    // kNeverShown differs from any InputPresent a box reports, so the next ShowStatus sees each of
    // these programs as changed.
    m_shownStatus.Programs[static_cast<size_t>(k)].InputPresent = kNeverShown;
  }
}

void StatusPoll::Poll(uint8_t modelCode, DeviceStatus& status) {
  // A failed send or an empty reply leaves both status and the page as they were.
  if (!m_link.SendCommand(kCmdReadStatus, nullptr, 0, kReadStatusTimeoutMs) ||
      m_link.m_nReplyLen <= 0) {
    return;
  }
  if (!ParseStatusRecord(m_link.m_abReply.data(), static_cast<size_t>(m_link.m_nReplyLen),
                         modelCode, m_notices, status)) {
    return;
  }
  ShowClockText(status);
  ShowStatus(status);
}

void StatusPoll::ShowClockText(const DeviceStatus& status) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", status.ClockHour, status.ClockMinute);
  // Writes only when the text differs, so a control already showing "09:05" is not set again.
  if (m_controls.Text(kClockText) != text) {
    m_controls.SetText(kClockText, text);
  }
}

void StatusPoll::ShowStatus(const DeviceStatus& status) {
  const std::string names = JoinFileNames(status);
  // A change in the file names, the file list's presence, the auto mode or any program's status
  // redraws everything below; otherwise the page is left untouched.
  bool changed = names != m_shownNames || status.FileListPresent != m_shownStatus.FileListPresent ||
                 status.AutoMode != m_shownStatus.AutoMode;
  for (size_t k = 0; k < kMaxPrograms; ++k) {
    changed = changed || !SameShownValues(status.Programs[k], m_shownStatus.Programs[k]);
  }
  if (!changed) {
    return;
  }
  for (size_t k = 0; k < kMaxPrograms; ++k) {
    const ProgramStatus& program = status.Programs[k];
    m_shownStatus.Programs[k] = program;
    m_controls.SetText(kStatusTexts[k], InputText(program));
    // A program's text is hidden while its InputPresent is 0.
    m_controls.Show(kStatusTexts[k], program.InputPresent != 0);
  }
  m_shownNames = names;
  m_shownStatus.FileListPresent = status.FileListPresent;
  m_shownStatus.AutoMode = status.AutoMode;

  // The three indicators follow program A alone.
  const ProgramStatus& programA = status.Programs[0];
  m_controls.Enable(kRecordIndicator, programA.UsbState == kRecording);
  m_controls.Enable(kPlayIndicator, programA.UsbState == kPlaying);
  // HDMI lights while the box is not recording and the input reports lines.
  m_controls.Enable(kHdmiIndicator, programA.UsbState != kRecording && programA.InputLines != 0);
  m_controls.SetText(kAutoText, AutoModeText(status.AutoMode));

  // Read before the list is replaced, so the selection follows the play file's name; -1 is passed
  // when no file has that name.
  const std::string playFile = m_controls.Text(kPlayFileEdit);
  m_controls.SetItems(kFileList, status.FileNames);
  int selected = -1;
  for (size_t k = 0; k < status.FileNames.size(); ++k) {
    if (status.FileNames[k] == playFile) {
      selected = static_cast<int>(k);
      break;
    }
  }
  m_controls.SetSelection(kFileList, selected);
  for (const int id : kFileControls) {
    m_controls.Enable(id, status.FileListPresent);
  }
}
