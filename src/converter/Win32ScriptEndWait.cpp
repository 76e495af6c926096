#include <windows.h>

#include "converter/ScriptEndWait.h"

void WaitAtMostUntilEnd(pid_t pid, int ms) {
  // The converter holds the script's handle, so its id names no other process meanwhile.
  const HANDLE process =
      pid > 0 ? OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid)) : nullptr;
  if (process == nullptr) {
    Sleep(static_cast<DWORD>(ms));
    return;
  }
  WaitForSingleObject(process, static_cast<DWORD>(ms));
  CloseHandle(process);
}
