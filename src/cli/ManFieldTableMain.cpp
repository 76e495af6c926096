// Puts the field table into velmora-cli's manual page at build time, so that the page lists
// the fields the tool knows: velmora-man-field-table PAGE.in PAGE
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/ManFieldTable.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velmora-man-field-table PAGE.in PAGE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string filled = WithManFieldTable(page);
  if (!in || filled.empty()) {
    std::cerr << "velmora-man-field-table: " << argv[1] << " has no line " << kManFieldTableMarker
              << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << filled;
  out.close();
  if (!out) {
    std::cerr << "velmora-man-field-table: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
