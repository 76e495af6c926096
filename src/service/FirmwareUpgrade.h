#pragma once

#include <cstdint>
#include <vector>

#include "service/TransferContext.h"
#include "service/UpgradeRun.h"

// What the upgrade step tells the connection attempt.
struct UpgradeResult {
  // The box is restarting or a transfer failed: this attempt must not go on, and the link
  // has been closed when anything was written.
  bool stopAttempt = false;
  // A begin, a block or the end of a transfer was refused or not answered, or the user
  // asked the program to end in the middle of it.
  bool failed = false;
  // What else kept the images from being written or from taking.
  UpgradeProblem problem = UpgradeProblem::None;
  // Connection attempts during which the restarting box must not be switched off; 0 when no
  // restart was asked for.
  int32_t restartWait = 0;
  // The configuration backup taken before the first image byte; empty when none was.
  std::string backupPath;
};

// The byte stream the area models receive for a firmware image: "PFZJ", the size and the
// byte sum, both 32-bit little-endian, around the image.
std::vector<uint8_t> FirmwareContainerHeader(uint32_t size);
std::vector<uint8_t> FirmwareContainerTrailer(const uint8_t* image, size_t n);

// The upgrade step of a connection attempt, run once the box has identified itself: the
// hardware image step, then the newest firmware image of the box's family when it is newer
// than the box's release or a reload was asked for, then the restart. Consumes the reload
// request. The run keeps an image that the box did not take from being written again.
UpgradeResult UpgradeFirmware(TransferContext& context, UpgradeRun& run);
