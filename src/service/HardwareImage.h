#pragma once

#include "service/TransferContext.h"
#include "service/UpgradeRun.h"

// The hardware image step of a connection attempt: writes a newer hardware image of the
// box's hardware family (any image when the box reports 255) and records its version. Returns
// 1 when the box accepted the start of an image, so the box must be restarted, else 0. The
// attempt takes the backup before the first image byte, and keeps an image that did not take
// from being written again.
int UpdateHardwareImage(TransferContext& context, UpgradeAttempt& attempt);
