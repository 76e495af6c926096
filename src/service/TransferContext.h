#pragma once

#include <string>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "service/TransferHost.h"

// What the image and logo steps work with: the open link to an identified box, the program
// around them, and the folders images come from and backups go to.
struct TransferContext {
  CXmit& link;
  const BoxIdentity& box;
  Notices& notices;
  StatusStrip& strip;
  TransferHost& host;
  int languageIndex = 0;
  std::string firmwareFolder;  // image files
  std::string startFolder;     // config/backup/ lies below it
  std::string modelName;       // family name of the firmware files, and of backups
  std::string hardwareFamily;  // family name of the hardware image files
  std::string port;            // the port the box answered on
};
