#pragma once

#include <string>

#include "page/ConfigValueChecks.h"
#include "record/DeviceConfig.h"

class Notices;
class PageControls;

// The exchange between the page's controls and DeviceConfig, in the one order both
// directions use: the lists, the track bar, the edits, then (taking only) the range checks,
// the length checks and the "Play/Rec USB" box.

// Puts every exchanged field into its control. A list index it does not have shows no
// selection.
void PutExchangeList(const DeviceConfig& config, PageControls& controls);

// Takes the controls' values into config. The first value that is not an integer, out of
// its range or too long shows its warning and ends the exchange: what was taken before it
// stays in config, nothing after it is taken. False after such a warning, which speaks
// languageIndex.
bool TakeConfig(const PageControls& controls, DeviceConfig& config, Notices& notices,
                int languageIndex = 0);

// Takes, without a check or a warning, every list, the track bar and every edit whose text
// parses; a field whose edit does not parse keeps its value. For what the page shows while the
// user types, before a write takes the values for real.
void TakeParsableValues(const PageControls& controls, DeviceConfig& config);

// The caption of the warnings: the program's name.
constexpr const char* kWarningCaption = "Velmora";

// An integer as the page's edits take it: optional spaces around an optional sign and
// decimal digits that fit 32 bits; false for anything else, an empty text included.
bool ParseIntegerText(const std::string& text, int32_t& value);
