#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "converter/BrowseDialogs.h"
#include "converter/JobHost.h"
#include "converter/LogFollower.h"
#include "converter/NorvaneControls.h"

// The converter window: source, destination and bit rate, CONVERT, STOP and QUIT, and a log
// view, progress bar and status line that follow the running job. It runs on three one-shot
// timers: 0 the form check, 1 and 2 the job's log (LogFollower). Escape never closes it;
// closing it while a job runs asks first, and stops the job when the user agrees.
class CNorvaneDlg : public wxDialog, private JobHost {
 public:
  // Shows a browse dialog and returns the chosen path, empty when nothing was chosen.
  using PathChooser = std::function<wxString(wxFileDialog&)>;

  // startDir is where ffmpeg is looked for first and where a job without folders goes.
  CNorvaneDlg(wxWindow* parent, std::string startDir, PathChooser choosePath = ShowAndTakePath);
  // A job still running is stopped: nothing of it outlives the window.
  ~CNorvaneDlg() override;

  // Fills the source with path and the destination with the proposal beside it.
  void OpenSource(const std::string& path);
  // Appends text in white at the caret, then a line break when asked, and scrolls to the end.
  void AppendLog(const wxString& text, bool lineBreak);
  // What a tick of timer id does; the timer that fired is stopped first.
  void HandleTimer(int id);
  // The running (or last) job's script process, -1 before the first job.
  pid_t JobScriptPid() const { return m_follower.ScriptPid(); }
  // While timer id is armed, the delay it was armed with; nothing while it is stopped.
  std::optional<int> ArmedTimerDelay(int id) const;

 private:
  void OnTimer(wxTimerEvent& event);
  void OnConvert(wxCommandEvent& event);
  void OnStop(wxCommandEvent& event);
  void OnQuit(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  // Stops the running job, if any (LogFollower::Stop).
  void StopJob();
  void OnBrowseSource(wxCommandEvent& event);
  void OnBrowseDestination(wxCommandEvent& event);
  void CheckForm();
  void Browse(BrowseTarget target, wxTextCtrl* box);
  // CONVERT and QUIT while no job runs, STOP while one does.
  void SetJobButtonsEnabled(bool enabled);
  // Asks question with Yes and No; No is the answer offered.
  bool Agrees(const wxString& question);

  void ShowLogText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ClearLog() override;
  void SetStatusLine(const std::string& text) override;
  void SetProgressRange(int seconds) override;
  void SetProgressPosition(int seconds) override;
  void FillProgress() override;
  void ArmTimer(int id, int ms) override;

  std::string m_strStartDir;
  PathChooser m_choosePath;
  NorvaneControls m_controls;
  std::array<wxTimer, 3> m_timers;
  LogFollower m_follower;

  wxDECLARE_EVENT_TABLE();
};
