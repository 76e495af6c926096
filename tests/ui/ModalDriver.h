#pragma once

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <functional>

// Acts on a modal dialog of type Dialog as a user would, from inside its own event loop:
// every time one is initialised, act runs on it once its loop is running. A dialog that act
// leaves open is closed a few seconds later, so a missed step fails the test instead of
// stalling it.
template <typename Dialog>
class ModalDriver : public wxEventFilter {
 public:
  using Action = std::function<void(Dialog& dialog)>;

  explicit ModalDriver(Action act) : m_act(std::move(act)) {
    m_guard.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      ++leftOpen;
      m_open->EndModal(wxID_CANCEL);
    });
    wxEvtHandler::AddFilter(this);
  }
  ~ModalDriver() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    auto* dialog = dynamic_cast<Dialog*>(event.GetEventObject());
    if (event.GetEventType() == wxEVT_INIT_DIALOG && dialog) {
      ++opened;
      m_open = dialog;
      m_guard.StartOnce(kGuardMs);
      dialog->CallAfter([this, dialog] {
        m_act(*dialog);
        if (!dialog->IsModal()) {
          m_guard.Stop();
        }
      });
    }
    return Event_Skip;
  }

  // Dialogs shown, and dialogs the action left open.
  int opened = 0;
  int leftOpen = 0;

 private:
  static constexpr int kGuardMs = 5000;
  Action m_act;
  wxTimer m_guard;
  Dialog* m_open = nullptr;
};
