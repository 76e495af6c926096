// velmora-hold-port PORT: keeps PORT open for exclusive use, as another program holding it
// would, until its standard input ends. Prints "held" once the port is open.
#include <iostream>
#include <string>

#include "platform/SerialPort.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmora-hold-port PORT\n";
    return 2;
  }
  const PortOpenResult opened = OpenSerialPort(argv[1]);
  if (!opened.port) {
    std::cerr << argv[1] << ": " << DescribePortOpenError(opened.error, opened.systemError) << '\n';
    return 1;
  }
  std::cout << "held" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
