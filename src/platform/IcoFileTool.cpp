/*
 * Writes the encoded icon pictures to the file named by the tool's one argument, exiting with 2 on
 * wrong usage and 1 when the write reports an error.
 */
#include "platform/IcoFileTool.h"

#include <iostream>

#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"

int WriteIcoFileFromTool(int argc, char** argv, const std::vector<IconPicture>& pictures) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUT.ico\n";
    return 2;
  }
  const std::string error = WriteWholeFile(PathFromUtf8(argv[1]), IcoFileBytes(pictures));
  if (!error.empty()) {
    std::cerr << argv[0] << ": cannot write " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
