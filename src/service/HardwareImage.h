#pragma once

#include "service/ConfigBackup.h"
#include "service/TransferContext.h"

// The hardware image step of a connection attempt: writes a newer hardware image of the
// box's hardware family (any image when the box reports 255) and records its version. Returns
// 1 when the box accepted the start of an image, so the box must be restarted, else 0. The
// backup is taken before the first image byte.
int UpdateHardwareImage(TransferContext& context, ConfigBackup& backup);
