#include <windows.h>

#include <utility>

#include "converter/ScriptEndWait.h"
#include "converter/ScriptTree.h"

namespace {

// Rounds of waiting for the job's processes to be gone, each at most kEndWaitMs.
constexpr int kEndWaitRounds = 100;
constexpr DWORD kEndWaitMs = 100;
// The exit status of every process that the stop ends.
constexpr UINT kStoppedStatus = 1;

HANDLE JobOf(std::intptr_t group) {
  return reinterpret_cast<HANDLE>(group);
}

// A job object holding the process pid; 0 when the system refused one.
std::intptr_t JobHolding(pid_t pid) {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) {
    return 0;
  }
  const HANDLE process =
      OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
  const bool held = process != nullptr && AssignProcessToJobObject(job, process);
  if (process != nullptr) {
    CloseHandle(process);
  }
  if (!held) {
    CloseHandle(job);
    return 0;
  }
  return reinterpret_cast<std::intptr_t>(job);
}

DWORD ActiveProcesses(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                 sizeof accounting, nullptr)) {
    return 0;
  }
  return accounting.ActiveProcesses;
}

}  // namespace

ScriptTree::ScriptTree(ChildProcess script)
    : m_script(std::move(script)), m_group(Pid() > 0 ? JobHolding(Pid()) : 0) {}

ScriptTree::ScriptTree(ScriptTree&& other) noexcept
    : m_script(std::move(other.m_script)), m_group(std::exchange(other.m_group, 0)) {}

ScriptTree& ScriptTree::operator=(ScriptTree&& other) noexcept {
  if (this != &other) {
    if (m_group != 0) {
      CloseHandle(JobOf(m_group));
    }
    m_script = std::move(other.m_script);
    m_group = std::exchange(other.m_group, 0);
  }
  return *this;
}

ScriptTree::~ScriptTree() {
  // Closing the handle ends no process: a job left running goes on.
  if (m_group != 0) {
    CloseHandle(JobOf(m_group));
  }
}

void ScriptTree::EndAll() {
  if (m_script.PollEnd() || Pid() <= 0) {
    return;
  }
  if (m_group == 0) {
    // No job object was granted: the script alone can be ended.
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(Pid()));
    if (process != nullptr) {
      TerminateProcess(process, kStoppedStatus);
      CloseHandle(process);
    }
  } else {
    TerminateJobObject(JobOf(m_group), kStoppedStatus);
  }
  // ffmpeg holds the destination open until it is gone, and Windows keeps an open file from
  // being removed.
  for (int round = 0; round < kEndWaitRounds; ++round) {
    const bool scriptEnded = m_script.PollEnd().has_value();
    if (scriptEnded && (m_group == 0 || ActiveProcesses(JobOf(m_group)) == 0)) {
      return;
    }
    if (!scriptEnded) {
      WaitAtMostUntilEnd(Pid(), static_cast<int>(kEndWaitMs));
    } else {
      Sleep(kEndWaitMs);
    }
  }
}
