#include "link/ProgramVersion.h"

std::string ProgramVersionText() {
  return std::to_string(kProgramMajorVersion) + "." + std::to_string(kProgramMinorVersion);
}
