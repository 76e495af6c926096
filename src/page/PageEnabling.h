#pragma once

#include <cstdint>

class Notices;
class PageControls;

// Which of the page's controls the user may see and touch. Each procedure sets only the
// controls its rules name, so the order in which they run decides the result where two
// rules name the same control (the first fill on a LITE model 121 shows this).

struct OperatingModes {
  bool manufacturer = false;
  bool advanced = false;
};

// Start-up visibility by operating mode: the file, firmware-reload, EDID and clock buttons
// only in manufacturer mode; the box's own settings and the factory-default button in
// either mode, editable (reference, country, hardware type, logo) only in manufacturer mode.
void ShowOperatingModeControls(PageControls& controls, OperatingModes modes);

// The output section for an output mode (0 IP, 1 DVB-T, 2 DVB-C) and hardware type
// (0 FULL): RF, DVB-T, DVB-C or IP controls, and the IP radio and source lists for FULL.
void ShowModeControls(PageControls& controls, int32_t mode, int32_t hardwareType);

struct ModelContext {
  uint8_t modelCode = 0;
  int programCount = 1;
  OperatingModes modes;
  bool playRecUsb = false;
};

// The eleven model rules in their order. Returns the new status-poll flag (a copy of
// "Play/Rec USB"). An unknown model code brings the "UNDEFINED VALUE" notice.
bool ShowModelControls(PageControls& controls, const ModelContext& context, Notices& notices);

// The box's IP settings are editable only while "DHCP" is not ticked.
void ShowDhcpControls(PageControls& controls);
