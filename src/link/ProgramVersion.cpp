/*
 * Returns the version text the build supplies through a predefined macro.
 */
#include "link/ProgramVersion.h"

std::string ProgramVersionText() {
  return VELMORA_VERSION;
}
