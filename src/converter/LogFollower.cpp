#include "converter/LogFollower.h"

#include "converter/FfmpegLog.h"
#include "converter/JobFiles.h"

namespace {

constexpr int kFirstOpenDelayMs = 200;
constexpr int kOpenRetryMs = 1;
constexpr int kFirstReadDelayMs = 1;
constexpr int kReadPeriodMs = 250;
constexpr int kIdleFormCheckMs = 250;
constexpr int kOpenAttempts = 11;

}  // namespace

std::string ConversionFailedMessage(const ProcessEnd& end, const std::string& logPath) {
  std::string reason;
  if (end.bySignal) {
    reason = "ffmpeg stopped by signal " + std::to_string(end.code);
  } else if (end.code == kUnknownExitCode) {
    reason = "ffmpeg exit status unknown";
  } else {
    reason = "ffmpeg exit status " + std::to_string(end.code);
  }
  return "Conversion failed (" + reason + "); the log is kept in " + logPath;
}

void CLogFollower::Begin(StartedJob job) {
  m_strLogPath = job.paths.logPath;
  m_strScriptPath = job.paths.scriptPath;
  m_script = std::move(job.script);
  m_lines.TakeHeld();
  m_nTicks = 0;
  m_outcome = Outcome::Running;
  m_host.ArmTimer(kLogOpenTimer, kFirstOpenDelayMs);
}

void CLogFollower::OnTimer(int id) {
  if (!IsFollowing()) {
    return;
  }
  if (id == kLogOpenTimer) {
    OpenLog();
  } else if (id == kLogReadTimer) {
    ReadLog();
  }
}

void CLogFollower::OpenLog() {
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

void CLogFollower::ReadLog() {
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

void CLogFollower::HandleLine(const std::string& line) {
  m_host.ShowLogText(line);
  const std::string_view text = WithoutLineFeed(line);
  if (std::optional<std::string> duration = FindDurationText(text)) {
    m_strDuration = std::move(*duration);
    m_host.SetStatusLine("00:00:00.00 / " + m_strDuration);
    m_host.SetProgressRange(ParseSeconds(m_strDuration));
  }
  if (std::optional<std::string> time = FindTimeText(text)) {
    m_strTime = std::move(*time);
    m_host.SetStatusLine(m_strTime + " / " + m_strDuration);
    m_host.SetProgressPosition(ParseSeconds(m_strTime));
  }
}

void CLogFollower::EndJob(const ProcessEnd& end) {
  m_logFile.Close();
  RemoveJobFile(m_strScriptPath);
  if (!end.bySignal && end.code == 0) {
    RemoveJobFile(m_strLogPath);
    m_host.ClearLog();
    m_host.ShowMessage(kConversionOk);
    m_outcome = Outcome::Succeeded;
  } else {
    m_host.ShowMessage(ConversionFailedMessage(end, m_strLogPath));
    m_outcome = Outcome::Failed;
  }
  m_host.SetProgressPosition(ParseSeconds(m_strTime));
  m_host.ArmTimer(kFormCheckTimer, kIdleFormCheckMs);
}
