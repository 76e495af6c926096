#pragma once

#include <string>
#include <vector>

// Every /sys/class/tty entry whose kernel driver is cdc_acm, as "/dev/<name>", sorted by name
// so attempts are repeatable. The folders are parameters so the walk can be tested on a tree.
std::vector<std::string> ListUsbSerialPorts(const std::string& sysClassTty,
                                            const std::string& devFolder);
