#include "converter/ScriptTree.h"

#include <signal.h>

#include <utility>

#include "converter/ScriptEndWait.h"

namespace {

// Rounds of waiting for the script to be ended, each at most kEndWaitMs.
constexpr int kEndWaitRounds = 100;
constexpr int kEndWaitMs = 100;

}  // namespace

ScriptTree::ScriptTree(ChildProcess script) : m_script(std::move(script)) {}

ScriptTree::ScriptTree(ScriptTree&& other) noexcept = default;
ScriptTree& ScriptTree::operator=(ScriptTree&& other) noexcept = default;
ScriptTree::~ScriptTree() = default;

void ScriptTree::EndAll() {
  // Until the script is collected its id, and so its group's, names no other process. A
  // signal that cannot be caught: ffmpeg's own clean-up would only finish a destination that
  // is removed anyway.
  if (m_script.PollEnd() || Pid() <= 0) {
    return;
  }
  kill(-Pid(), SIGKILL);
  for (int round = 0; round < kEndWaitRounds && !m_script.PollEnd(); ++round) {
    WaitAtMostUntilEnd(Pid(), kEndWaitMs);
  }
}
