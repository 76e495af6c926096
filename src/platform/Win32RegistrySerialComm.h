#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/SerialCommMap.h"

// The values of the registry key root\subKey in the registry's order, as serial-port map
// entries; nothing when the key cannot be opened for reading. A value whose name or data does
// not fit the buffers of a port map (512 characters, 2048 bytes) is passed over.
std::optional<std::vector<SerialCommEntry>> ReadSerialCommMap(HKEY root, const wchar_t* subKey);
