#pragma once

#include <wx/panel.h>
#include <wx/timer.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/DeviceConfig.h"

class CXmit;
class Notices;
struct BoxIdentity;

// The settings page: the connected box's configuration. An edit arms a countdown; when it
// runs out, the page writes the whole record to the box and reads it straight back, so it
// always holds what the box accepted. Between writes its timer keeps the link alive.
class CSetting : public wxPanel {
 public:
  // Hidden; its height is the page height shown without the manufacturer and advanced modes.
  static constexpr int kIdShortLayoutFrame = 1072;
  static constexpr int kPageTimer = 1;
  // A final pass calls OnSettingsTimer with this id: it writes but arms nothing.
  static constexpr int kFinalPass = 0;
  static constexpr uint8_t kEditCountdownTicks = 10;

  CSetting(wxWindow* parent, CXmit& link, BoxIdentity& identity, Notices& notices);

  // Reads the connected box's configuration; on success shows the page and starts its timer.
  // On failure the page stays hidden and inactive; beepOnFailure is false for the quiet
  // retries of a box that refused the first read.
  bool StartSettingsPage(bool beepOnFailure = true);
  // Command 0x70. A failed transaction, an empty reply or a record that cannot be taken
  // whole beeps (unless told not to) and changes nothing.
  bool ReadConfig(bool beepOnFailure = true);
  // One tick of the page's timer (kPageTimer), or the final pass (kFinalPass).
  void OnSettingsTimer(int id);

  // Takes a record of the connected model's layout; false when it cannot be taken whole.
  bool ParseConfigRecord(const uint8_t* bytes, size_t length);
  // The record to write, in the connected model's layout; empty when it cannot be built.
  std::vector<uint8_t> BuildConfigRecord();

  wxTimer& PageTimer() { return m_timer; }

  uint8_t m_nChangeCountdown = 0;
  bool m_bPageActive = false;
  DeviceConfig m_config;

 private:
  void WriteConfig();
  void OnTimer(wxTimerEvent& event);

  CXmit& m_link;
  BoxIdentity& m_identity;
  Notices& m_notices;
  wxTimer m_timer;
};
