/*
 * Keeps the reload request in one atomic flag, so it can be raised and read from different
 * threads.
 */
#include "service/FirmwareReload.h"

#include <atomic>

namespace {

std::atomic<bool> reloadRequested{false};

}  // namespace

void RequestFirmwareReload() {
  reloadRequested = true;
}

bool FirmwareReloadRequested() {
  return reloadRequested;
}

void ClearFirmwareReloadRequest() {
  reloadRequested = false;
}
