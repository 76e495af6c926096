#include "converter/LogFollower.h"

#include <filesystem>

#include "converter/FfmpegLog.h"
#include "converter/JobFiles.h"
#include "platform/Utf8Path.h"

namespace {

constexpr int kFirstOpenDelayMs = 200;
constexpr int kOpenRetryMs = 1;
constexpr int kFirstReadDelayMs = 1;
constexpr int kReadPeriodMs = 250;
constexpr int kIdleFormCheckMs = 250;
constexpr int kOpenAttempts = 11;

}  // namespace

std::string FailureReason(const ProcessEnd& end, const std::string& destination) {
  if (end.bySignal) {
    return "ffmpeg stopped by signal " + std::to_string(end.code);
  }
  if (end.code == kUnknownExitCode) {
    return "ffmpeg exit status unknown";
  }
  if (end.code != 0) {
    return "ffmpeg exit status " + std::to_string(end.code);
  }
  // ffmpeg says status 0 also when it encoded nothing, and cannot tell that its destination
  // was taken away while it wrote.
  std::error_code error;
  const std::uintmax_t written = std::filesystem::file_size(PathFromUtf8(destination), error);
  if (error) {
    return kDestinationMissing;
  }
  if (written == 0) {
    return kDestinationEmpty;
  }
  return {};
}

std::string ConversionFailedMessage(const std::string& reason, const std::string& logPath) {
  return "Conversion failed (" + reason + "); the log is kept in " + logPath;
}

void LogFollower::Begin(StartedJob job) {
  m_strLogPath = job.paths.logPath;
  m_strScriptPath = job.paths.scriptPath;
  m_destination = job.paths.destination;
  m_script = std::move(job.script);
  m_destinationBefore = job.destinationBefore;
  m_lines.TakeHeld();
  m_nTicks = 0;
  // The last job's time and duration belong to another file.
  m_strDuration.clear();
  m_strTime.clear();
  m_host.SetStatusLine("");
  m_host.SetProgressPosition(0);
  m_outcome = Outcome::Running;
  m_host.ArmTimer(kLogOpenTimer, kFirstOpenDelayMs);
}

void LogFollower::OnTimer(int id) {
  if (!IsFollowing()) {
    return;
  }
  if (id == kLogOpenTimer) {
    OpenLog();
  } else if (id == kLogReadTimer) {
    ReadLog();
  }
}

void LogFollower::OpenLog() {
  if (m_logFile.Open(m_strLogPath)) {
    m_nTicks = 0;
    m_host.ArmTimer(kLogReadTimer, kFirstReadDelayMs);
    return;
  }
  if (++m_nTicks < kOpenAttempts) {
    m_host.ArmTimer(kLogOpenTimer, kOpenRetryMs);
    return;
  }
  // The script goes on if it runs; it is reaped when the next job replaces it.
  m_host.ShowMessage(kCannotOpenLog);
  m_outcome = Outcome::Failed;
  m_host.ArmTimer(kFormCheckTimer, kIdleFormCheckMs);
}

void LogFollower::ReadLog() {
  // Asked before the read: a script that has ended writes nothing more, so this read takes
  // the log to its end and the job can end on this very tick.
  const std::optional<ProcessEnd> end = m_script->PollEnd();
  for (const std::string& line : m_lines.Add(m_logFile.ReadAdded())) {
    HandleLine(line);
  }
  if (!end) {
    // However long the log stays silent: ffmpeg can be quiet for long, for instance while it
    // probes a large source.
    m_host.ArmTimer(kLogReadTimer, kReadPeriodMs);
    return;
  }
  const std::string unfinished = m_lines.TakeHeld();
  if (!unfinished.empty()) {
    HandleLine(unfinished);
  }
  EndJob(*end);
}

void LogFollower::HandleLine(const std::string& line) {
  m_host.ShowLogText(line);
  const std::string_view text = WithoutLineFeed(line);
  if (std::optional<std::string> duration = FindDurationText(text)) {
    m_strDuration = std::move(*duration);
    // Without a length ("N/A") the bar cannot show a share, and the status line shows the
    // time alone.
    if (!IsClockText(m_strDuration)) {
      m_strDuration.clear();
    }
    m_host.SetStatusLine(StatusLine("00:00:00.00"));
    m_host.SetProgressRange(ParseSeconds(m_strDuration));
  }
  if (std::optional<std::string> time = FindTimeText(text)) {
    m_strTime = std::move(*time);
    m_host.SetStatusLine(StatusLine(m_strTime));
    m_host.SetProgressPosition(ParseSeconds(m_strTime));
  }
}

std::string LogFollower::StatusLine(const std::string& time) const {
  return m_strDuration.empty() ? time : time + " / " + m_strDuration;
}

bool LogFollower::Stop() {
  if (!IsFollowing()) {
    return false;
  }
  m_script->EndAll();
  ReleaseJobFiles();
  RemoveUnfinishedDestination(m_destination, m_destinationBefore);
  Finish(Outcome::Stopped, kConversionStopped);
  return true;
}

void LogFollower::EndJob(const ProcessEnd& end) {
  ReleaseJobFiles();
  const std::string failure = FailureReason(end, m_destination);
  if (!failure.empty()) {
    RemoveUnfinishedDestination(m_destination, m_destinationBefore);
    Finish(Outcome::Failed, ConversionFailedMessage(failure, m_strLogPath));
    return;
  }
  RemoveJobFile(m_strLogPath);
  m_host.ClearLog();
  // ffmpeg's last update comes a little before the end of the source, often none comes after
  // the last whole second.
  m_host.FillProgress();
  Finish(Outcome::Succeeded, kConversionOk);
}

void LogFollower::ReleaseJobFiles() {
  m_logFile.Close();
  RemoveJobFile(m_strScriptPath);
}

void LogFollower::Finish(Outcome outcome, const std::string& message) {
  m_host.ShowMessage(message);
  m_outcome = outcome;
  m_host.ArmTimer(kFormCheckTimer, kIdleFormCheckMs);
}
