#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "page/ConfigFileCheck.h"
#include "page/PageEnabling.h"
#include "page/ScheduleList.h"
#include "page/StatusPoll.h"
#include "plan/RecordChecks.h"
#include "record/DeviceConfig.h"
#include "record/StatusRecord.h"
#include "service/PcClock.h"

class CXmit;
class Notices;
class PageWindow;
class StatusStrip;
class TransferHost;
struct BoxIdentity;

// The command line's word for a configuration file it cannot read.
constexpr const char* kConfigReadErrorText = "Config. read error";

// How long the strip shows the clock's outcome and a confirmed write; a write the box did not
// confirm stays up for a day, in practice until the next confirmed write replaces it.
constexpr int32_t kClockTextMs = 4000;
constexpr int32_t kWriteConfirmedMs = 2000;
constexpr int32_t kWriteNotConfirmedMs = 24 * 60 * 60 * 1000;
// A write whose signal plan has an error says so on the strip for this long.
constexpr int32_t kPlanErrorMs = 10000;

// The signal plan's finding as drawn: errors red, warnings amber, beside their text.
constexpr uint32_t kPlanErrorColour = 0xC00000;
constexpr uint32_t kPlanWarningColour = 0xA05A00;

// What the next write carries, so the strip can name a write the box did not confirm.
enum class PageWrite { kAfterEdit, kLevel, kLoadedFile, kFactoryDefault, kFinal };

// What the page is told once at start-up.
struct PageSetup {
  OperatingModes modes;
  int languageIndex = 0;
  std::string startFolder;  // logos/ and config/ lie below it
};

// The settings page without its window: the exchange with the controls, the enabling
// rules, the apply cycle with its status poll, and configuration files. It addresses the
// controls by id through PageWindow, so it runs the same against a real window and in tests.
class SettingsSession {
 public:
  static constexpr int kPageTimer = 1;
  // A final pass calls OnSettingsTimer with this id: it writes but arms nothing.
  static constexpr int kFinalPass = 0;
  static constexpr uint8_t kEditCountdownTicks = 10;

  SettingsSession(PageWindow& window, CXmit& link, BoxIdentity& identity, Notices& notices,
                  StatusStrip& strip, PageSetup setup);
  virtual ~SettingsSession() = default;

  // Who keeps the windows alive through the logo transfer; none until told.
  void SetTransferHost(TransferHost& host) { m_transferHost = &host; }

  // Start-up preparation before any box is connected: visibility by operating mode, the
  // logo list, the weekday boxes and the start and end times of a new schedule entry.
  void InitPageState();

  // Reads the connected box's configuration; on success shows the page and starts its timer.
  // On failure the page stays hidden and inactive; beepOnFailure is false for the quiet
  // retries of a box that refused the first read.
  bool StartSettingsPage(bool beepOnFailure = true);
  // Command 0x70. A failed transaction, an empty reply or a record that cannot be taken
  // whole beeps (unless told not to) and changes nothing.
  bool ReadConfig(bool beepOnFailure = true);
  // One tick of the page's timer (kPageTimer), or the final pass (kFinalPass).
  void OnSettingsTimer(int id);
  // The last write before the link closes or the program ends: whatever the page holds goes
  // to the box at once, then the page stops, hides and stays inactive until the next start.
  // Nothing is written when the page was not active.
  void FinalPass();

  // Takes a record of the connected model's layout and shows it; false when it cannot be
  // taken whole.
  bool ParseConfigRecord(const uint8_t* bytes, size_t length);

  void ShowModeControls();

  // The user's actions, by control id.
  void OnTextChange(int id);
  void OnSelectionChange(int id);
  void OnClick(int id);
  void OnTrackBarScroll();
  void OnTrackBarRelease();

  // The delete button follows the schedule list's selection.
  void UpdateDeleteButton();
  // The clock the clock dialog starts from, and a clock the user set in it.
  BoxClock ClockDialogStart() const;
  void SendClockFromDialog(const BoxClock& clock);
  // Where Clock Set and the clock dialog take the PC's time from.
  void SetPcTimeSource(LocalTimeSource source) { m_pcTime = std::move(source); }

  // The two halves of LOAD and SAVE once a file name is chosen (completed already).
  void LoadConfigFile(const std::string& path);
  void SaveConfigFile(const std::string& path);

  // What the strip says of the last write the box did not confirm, until a later write is
  // confirmed; empty when there is none. The main window keeps it beside its own texts once
  // the link is gone, as the page's strip text would otherwise be replaced.
  const std::string& UnconfirmedWriteText() const { return m_unconfirmedWrite; }

  // The page's state as it stands: ticks left before an edit is written (0 when none is
  // due), a logo waiting for the next write, the page shown on a connected box, the status
  // poll running, and the configuration the page holds.
  uint8_t ChangeCountdown() const { return m_nChangeCountdown; }
  bool LogoPending() const { return m_bLogoPending; }
  bool PageActive() const { return m_bPageActive; }
  bool StatusPolling() const { return m_bStatusPolling; }
  const DeviceConfig& Config() const { return m_config; }

  // For tests only: a write due after this many ticks (0 none) without an edit to cause
  // it, and a clock as if the last status poll had read it from the box.
  void SetChangeCountdownForTest(uint8_t ticks) { m_nChangeCountdown = ticks; }
  void SetPolledClockForTest(const BoxClock& clock);

 protected:
  const PageSetup& Setup() const { return m_setup; }
  uint8_t ModelCode() const;

 private:
  // The page's values, corrected, in the connected model's layout; empty when they would
  // not fit the exchange buffer.
  std::vector<uint8_t> BuildConfigRecord();

  void ShowConfig();
  bool TakeConfig();
  void ShowLevelText();
  void ShowModelControls();
  void ShowDhcpControls();
  // The signal plan of the page's values as they stand, drawn beside the output parameters.
  void ShowSignalPlan();
  SignalPlan PlanOfPage() const;

  // The schedule editor: a new entry from the editor's controls (action 0 play, 1 record),
  // refused with a beep when it is not valid; removal of the list's selected rows.
  void AddScheduleEntry(uint8_t action);
  void DeleteScheduleEntries();
  // The service buttons that act on the box at once (Clock Set, EDID Program, Firm.
  // Reload); false for any other control.
  bool OnServiceClick(int id);

  void ArmCountdown(PageWrite write = PageWrite::kAfterEdit) {
    m_nChangeCountdown = kEditCountdownTicks;
    m_nextWrite = write;
  }
  void WriteConfig(PageWrite write);
  // The first error of the signal plan the box now holds; empty when it has none.
  std::string PlanErrorOfWrite() const;
  // The text the strip shows for the logo step's outcome; empty when there is nothing to say.
  std::string UploadLogo();
  void SendClock(const BoxClock& clock);
  void RefreshScheduleList();
  void RefuseFile(const std::string& text);
  bool TakeFileOutsidePage(const ValueOutsidePage& outside);

  PageWindow& m_window;
  CXmit& m_link;
  BoxIdentity& m_identity;
  Notices& m_notices;
  StatusStrip& m_strip;
  PageSetup m_setup;
  TransferHost* m_transferHost;
  StatusPoll m_statusPoll;
  ScheduleList m_scheduleList;
  LocalTimeSource m_pcTime = PcLocalTime;
  PageWrite m_nextWrite = PageWrite::kAfterEdit;
  std::string m_unconfirmedWrite;

  uint8_t m_nChangeCountdown = 0;
  bool m_bLogoPending = false;
  bool m_bPageActive = false;
  bool m_bStatusPolling = false;
  uint8_t m_nPendingAction = 0;
  int m_nProgramCount = 1;
  DeviceConfig m_config;
  DeviceStatus m_status;
};
