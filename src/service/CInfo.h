#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <map>

#include "link/StatusStrip.h"
#include "service/PcClock.h"

class PictureControl;
class CXmit;
class Notices;
class wxBitmapButton;
class wxGauge;
class wxStaticText;
class TransferHost;

// The status strip below the settings page: a status text that clears itself, the progress
// bar of long transfers, the activity and transfer lamps, the warning sign shown while the
// box must not be switched off, and the log button (advanced mode) or the program icon.
class CInfo : public wxPanel, public StatusStrip {
 public:
  enum ControlId {
    kIdProgress = 1000,
    kIdText = 1055,
    kIdTransferLamp = 1080,
    kIdActivityLamp = 1081,
    kIdLogButton = 1097,
    kIdProgramIcon = 1099,
    kIdWarningSign = 1137,
  };
  enum TimerId { kTextTimer = 1, kActivityLampTimer = 10, kTransferLampTimer = 11 };

  // Holds the caller of a blocking message for the given milliseconds.
  using Pause = std::function<void(int32_t ms)>;

  explicit CInfo(wxWindow* parent, Pause pause = DefaultPause());

  // Draws the lamps, the warning sign and the button face, and shows either the log button
  // (disabled until a box is connected) or the program icon.
  void LoadStripPictures(bool advancedMode, const wxBitmap& programIcon);

  void ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) override;
  void SetProgress(int32_t total, int32_t position) override;
  void FlashActivity(bool fileTransfer) override;
  void ShowWarningSign(bool visible) override;

  void EnableLogButton(bool enabled);
  // What the log button copies the box's logs over, who keeps the window alive meanwhile,
  // where to and in which language it tells how it went: the file is named after the time
  // now gives.
  void SetLogSaving(CXmit& link, Notices& notices, TransferHost& host, std::string logFolder,
                    int languageIndex, LocalTimeSource now = PcLocalTime);
  // What a tick of strip timer id does: a lamp goes dark, or the status text is cleared.
  void HandleTimer(int id);
  const wxTimer& Timer(TimerId id) const { return m_timers.at(id); }
  bool IsLampLit(ControlId lamp) const;

  wxBitmap m_bmpOff;
  wxBitmap m_bmpRed;
  wxBitmap m_bmpGreen;
  int32_t m_nProgressTotal = 0;

 private:
  static Pause DefaultPause();
  void OnTimer(wxTimerEvent& event);
  void OnLogButton(wxCommandEvent& event);
  void PushText();
  void ApplyTextColour();
  void LightLamp(PictureControl* lamp, const wxBitmap& lit, TimerId timer, int ms);

  wxString m_strText;
  Pause m_pause;
  wxStaticText* m_text;
  wxGauge* m_progress;
  PictureControl* m_activityLamp;
  PictureControl* m_transferLamp;
  wxBitmapButton* m_logButton;
  PictureControl* m_programIcon;
  PictureControl* m_warningSign;
  std::map<TimerId, wxTimer> m_timers;
  CXmit* m_link = nullptr;
  Notices* m_notices = nullptr;
  TransferHost* m_transferHost = nullptr;
  std::string m_logFolder;
  int m_logLanguage = 0;
  LocalTimeSource m_logTime;
};
