#include "app/PortSearch.h"

#include "platform/PortList.h"

// Both lambdas capture their own copy of explicitPorts, so the caller's vector need not outlive
// them.
void SearchPorts(ProgramWide& program, const std::vector<std::string>& explicitPorts) {
  program.ports.list = [explicitPorts] { return CandidatePorts(explicitPorts); };
  program.watchPorts = [explicitPorts](std::function<void()> onPortAppeared) {
    return WatchForPorts(explicitPorts, std::move(onPortAppeared));
  };
}
