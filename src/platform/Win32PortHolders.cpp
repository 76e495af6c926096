#include "platform/PortHolders.h"

// Windows tells no program which process holds a COM port.
std::vector<PortHolder> FindPortHolders(const std::string&) {
  return {};
}
