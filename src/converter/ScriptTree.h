#pragma once

#include <cstdint>

#include "platform/ProcessStart.h"

// A job's script with every process it starts: the interpreter and ffmpeg. Linux: the script
// leads a session, and so a process group, of its own, which its children join. Windows: the
// script is put into a job object of its own as soon as it has started, and what it starts
// from then on belongs to the job too.
class ScriptTree {
 public:
  explicit ScriptTree(ChildProcess script);
  ScriptTree(ScriptTree&& other) noexcept;
  ScriptTree& operator=(ScriptTree&& other) noexcept;
  ScriptTree(const ScriptTree&) = delete;
  ScriptTree& operator=(const ScriptTree&) = delete;
  ~ScriptTree();

  pid_t Pid() const { return m_script.Pid(); }
  // The script's end once it has ended; nothing while it runs.
  std::optional<ProcessEnd> PollEnd() { return m_script.PollEnd(); }
  // Ends every process of the tree at once and returns when the script has ended and been
  // collected, so that no process of the tree holds the job's files any more. Blocks for as
  // long as the system takes to end them: far less than a second unless the system is stuck.
  void EndAll();

 private:
  ChildProcess m_script;
  // Windows: the job object's handle; 0 where there is none. The POSIX tree is the script's
  // own session and needs no handle.
  [[maybe_unused]] std::intptr_t m_group = 0;
};
