#pragma once

#include <string>

#include "cli/CliContext.h"

// upgrade: the hardware image and firmware steps of a connection, backup included; waits
// for the restarted box on its port and prints its versions before and after. force asks for
// the newest image to be written even when it is not newer. Without noBackup nothing is
// written when the backup fails; with it no backup is taken.
int RunUpgradeCommand(CliContext& context, const std::string& firmwareFolder, bool force,
                      bool noBackup);
// logo upload: the logo step with the given file.
int RunLogoUploadCommand(CliContext& context, const std::string& file);
