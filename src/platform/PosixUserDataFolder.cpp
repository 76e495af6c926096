/*
 * Copies XDG_DATA_HOME and HOME, when set, into a map and applies the XDG rule to it.
 */
#include <cstdlib>

#include "platform/UserDataFolder.h"

UserDataFolder SystemUserDataFolder() {
  std::map<std::string, std::string> env;
  for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
    if (const char* value = std::getenv(name)) {
      env[name] = value;
    }
  }
  return XdgUserDataFolder(env);
}
