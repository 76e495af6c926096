#pragma once

#include <optional>
#include <string>

#include "converter/ConversionStart.h"
#include "converter/JobHost.h"
#include "converter/LogFile.h"
#include "converter/LogLines.h"
#include "platform/ProcessStart.h"

// Follows a started job through ffmpeg's log on timers 1 (open the log) and 2 (read it): shows
// what was added, moves the status line and progress bar from the "Duration:" and "time="
// values, and ends the job on the first read tick that finds the script ended, once that tick
// has read the log to its end. While the script runs the job goes on, however long the log
// stays silent. A script that exits with status 0 leaving a destination that holds something
// is a success: script and log are deleted, the bar is filled and the view shows "Conversion
// OK". Any other end keeps the view and the log file, takes away what the job left at the
// destination (PriorDestination) and says why. A new job starts with an empty status line
// and bar.
class LogFollower {
 public:
  enum class Outcome { None, Running, Succeeded, Failed, Stopped };

  explicit LogFollower(JobHost& host) : m_host(host) {}

  // Takes over a job whose script has just started; the log is first looked for 200 ms later.
  void Begin(StartedJob job);
  // Handles a tick of timer kLogOpenTimer or kLogReadTimer.
  void OnTimer(int id);
  // Ends the running job's script with ffmpeg and all (ScriptTree::EndAll), removes the script
  // and the unfinished destination, keeps the log and says kConversionStopped. False, and
  // nothing done, without a running job.
  bool Stop();

  bool IsFollowing() const { return m_outcome == Outcome::Running; }
  Outcome LastOutcome() const { return m_outcome; }
  // The running (or last) script's process id, or -1 before the first job.
  pid_t ScriptPid() const { return m_script ? m_script->Pid() : -1; }

 private:
  void OpenLog();
  void ReadLog();
  void HandleLine(const std::string& line);
  // The status line at time: time and the duration, or time alone without a duration.
  std::string StatusLine(const std::string& time) const;
  void EndJob(const ProcessEnd& end);
  // Closes the log and removes the script of a job that has ended.
  void ReleaseJobFiles();
  // Says message and hands the window back to the form check.
  void Finish(Outcome outcome, const std::string& message);

  JobHost& m_host;
  std::string m_strLogPath;
  std::string m_strScriptPath;
  std::string m_destination;
  std::string m_strDuration;
  std::string m_strTime;
  LogFile m_logFile;
  LogLines m_lines;
  // Failed attempts to open the log.
  int m_nTicks = 0;
  std::optional<ScriptTree> m_script;
  PriorDestination m_destinationBefore;
  Outcome m_outcome = Outcome::None;
};

inline constexpr const char* kCannotOpenLog =
    "\n\nError during conversion\r\nCan not open log file !";
inline constexpr const char* kConversionOk = "Conversion OK";
inline constexpr const char* kConversionStopped = "Conversion stopped";

// Texts of a failure reason: ffmpeg ended with status 0 but left no conversion.
inline constexpr const char* kDestinationMissing = "the destination file is missing";
inline constexpr const char* kDestinationEmpty = "the destination file is empty";

// Why a job that ended failed; empty when it succeeded: ffmpeg ended with status 0 and its
// destination holds something.
std::string FailureReason(const ProcessEnd& end, const std::string& destination);

// The line that ends a failed job.
std::string ConversionFailedMessage(const std::string& reason, const std::string& logPath);
