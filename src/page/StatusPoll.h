#pragma once

#include <cstdint>
#include <string>

#include "record/StatusRecord.h"

class CXmit;
class Notices;
class PageControls;

// The settings page's status poll: the inputs of the programs, the USB play/record state, the
// box's files and its clock, redrawn only when they change. It draws on the page's controls
// and never calls back into the session that owns it.
class StatusPoll {
 public:
  StatusPoll(PageControls& controls, CXmit& link, Notices& notices);

  // A box is being connected: the inputs of its first programCount programs are drawn at the
  // next poll, whatever the last box showed.
  void ForgetShownInputs(int programCount);
  // Command 0x71 for a box of this model: on a record that can be taken, status holds it and
  // the page shows it; otherwise nothing changes.
  void Poll(uint8_t modelCode, DeviceStatus& status);

 private:
  void ShowClockText(const DeviceStatus& status);
  void ShowStatus(const DeviceStatus& status);

  PageControls& m_controls;
  CXmit& m_link;
  Notices& m_notices;
  DeviceStatus m_shownStatus;
  std::string m_shownNames;
};
