/*
 * Returns the version text the build defines as NORVANE_VERSION.
 */
#include "converter/NorvaneVersion.h"

std::string NorvaneVersionText() {
  return NORVANE_VERSION;
}
