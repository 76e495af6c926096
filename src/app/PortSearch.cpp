#include "app/PortSearch.h"

#include "platform/PortList.h"

void SearchPorts(ProgramWide& program, const std::vector<std::string>& explicitPorts) {
  program.ports.list = [explicitPorts] { return CandidatePorts(explicitPorts); };
}
