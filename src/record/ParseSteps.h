#pragma once

#include "record/DeviceConfig.h"

// The steps around reading a record into a configuration.

// Before reading: the play fields and the schedule count are only ever what this record
// carries, never left over from an earlier one.
void ResetPlayFields(DeviceConfig& config);

// After reading a terrestrial record: the fields this layout does not carry take the values
// the page shows (disabled) for such a box. CableQam, SymbolRate and, on a model without a
// schedule part, IrFrequency keep what they held.
void ApplyTerrestrialDefaults(DeviceConfig& config);

// After reading either layout: values the page's controls cannot show are brought into
// range. Program B's audio bit rate is left as received.
void ClampReceivedValues(DeviceConfig& config);
