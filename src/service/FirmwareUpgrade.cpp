#include "service/FirmwareUpgrade.h"

int UpgradeFirmware(CXmit&, StatusStrip&) {
  return 0;
}
