#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "page/PageWindow.h"
#include "page/SettingsSession.h"

// The settings page window (template 129): every control of the page's layout table, bound
// by id to the window-free rules of SettingsSession. An edit arms a countdown; when it runs
// out, the page writes the whole record to the box and reads it straight back. Where the
// page is taller than the screen allows, the part above the service buttons scrolls inside
// the main window; the buttons stay in view.
class CSetting : public wxPanel, public PageWindow, public SettingsSession {
 public:
  // The file dialog of LOAD and SAVE: returns the chosen path, empty when cancelled.
  struct FileChoice {
    bool save;
    std::string title;
    std::string wildcard;
    std::string folder;
  };
  using FileChooser = std::function<std::string(const FileChoice&)>;

  CSetting(wxWindow* parent, CXmit& link, BoxIdentity& identity, Notices& notices,
           StatusStrip& strip, PageSetup setup);

  wxTimer& PageTimer() { return m_timer; }
  // The page's height in pixels as the operating modes show it: the whole page, or the part
  // above the short-layout frame's lower edge.
  int ShownHeight() const;
  // Gives the page height pixels, scrolled to its top; the part above the service buttons
  // scrolls when it needs more. Returns the page's width: its own, plus the scroll bar when
  // one is needed.
  int FitToHeight(int height);
  // LOAD (save false) and SAVE: choose a file, complete its extension, load or save it.
  void ExchangeConfigFile(bool save);
  void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  // The clock dialog on the box's last polled clock; a clock changed in it is sent at once.
  void EditBoxClock();

  using PageWindow::Enable;
  using PageWindow::Show;
  using wxPanel::Enable;
  using wxPanel::Show;

  // PageWindow.
  std::string Text(int id) const override;
  void SetText(int id, const std::string& text) override;
  int Selection(int id) const override;
  void SetSelection(int id, int index) override;
  void SetItems(int id, const std::vector<std::string>& items) override;
  bool Checked(int id) const override;
  void SetChecked(int id, bool checked) override;
  int Position(int id) const override;
  void SetPosition(int id, int position) override;
  void SetRange(int id, int low, int high) override;
  int RowCount(int id) const override;
  void InsertRow(int id, int row) override;
  void DeleteRow(int id, int row) override;
  void SetCell(int id, int row, int column, const std::string& text) override;
  void SetRowColour(int id, int row, uint32_t rgb) override;
  void SetTextColour(int id, uint32_t rgb) override;
  bool RowSelected(int id, int row) const override;
  void SelectRow(int id, int row, bool selected) override;
  void Enable(int id, bool enabled) override;
  void Show(int id, bool shown) override;
  void ShowPage(bool shown) override;
  void StartPageTimer(int milliseconds) override;
  void StopPageTimer() override;

 private:
  void CreateControls(int languageIndex);
  bool ShowsWholePage() const;
  void BindEvents();
  void OnTimer(wxTimerEvent& event);
  void OnButton(wxCommandEvent& event);
  void OnClockTextFocus(wxFocusEvent& event);
  void OpenClockDialogSoon();

  wxScrolled<wxPanel>* m_body;  // every control but the service buttons' row
  wxTimer m_timer;
  FileChooser m_chooseFile;
  bool m_clockDialogDue = false;
};
