#pragma once

#include <string>
#include <vector>

// A program that has a port open.
struct PortHolder {
  int pid = 0;
  std::string name;  // the program's file name, without its folder
};

// The other programs that hold path open, where the system shows them: on Linux every process
// of /proc whose open files the user may read; none where the system does not tell.
std::vector<PortHolder> FindPortHolders(const std::string& path);
