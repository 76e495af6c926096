#pragma once

#include <cstdint>
#include <vector>

#include "link/CXmit.h"

// Reads the box's configuration record (command 0x70). False on a failed transaction, an
// empty reply or a reply longer than a record can be; the record is then left unchanged.
bool ReadConfigRecord(CXmit& link, std::vector<uint8_t>& record);

// Writes a configuration record (command 0x50), lighting the transfer lamp.
bool WriteConfigRecord(CXmit& link, const std::vector<uint8_t>& record);
