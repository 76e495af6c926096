#pragma once

#include <string>
#include <vector>

// The USB serial ports of the system: every /sys/class/tty entry whose kernel driver is
// cdc_acm, as "/dev/<name>", sorted by name so attempts are repeatable. sysClassTty and
// devFolder are parameters so the walk can be tested on a folder tree.
std::vector<std::string> ListUsbSerialPorts(const std::string& sysClassTty = "/sys/class/tty",
                                            const std::string& devFolder = "/dev");

// The ports to try on each attempt: the explicit ones when any were given, else discovery.
std::vector<std::string> CandidatePorts(const std::vector<std::string>& explicitPorts);
