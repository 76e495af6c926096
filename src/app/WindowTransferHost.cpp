#include "app/WindowTransferHost.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

#include "lang/AddedTexts.h"
#include "link/Notices.h"
#include "page/PageExchange.h"

WindowTransferHost::WindowTransferHost(Notices& notices, int languageIndex)
    : m_notices(notices), m_language(languageIndex) {}

WindowTransferHost::~WindowTransferHost() {
  if (Running()) {
    wxEvtHandler::RemoveFilter(this);
  }
}

void WindowTransferHost::BeginTransfer() {
  if (m_depth++ > 0) {
    return;
  }
  wxEvtHandler::AddFilter(this);
  DisableContents();
  Breathe();
}

void WindowTransferHost::BetweenBlocks() {
  if (Running()) {
    Breathe();
    AnswerCloseRequest();
  }
}

// The close question waits for the next block's end.
void WindowTransferHost::WhileReplyAwaited() {
  if (Running()) {
    Breathe();
  }
}

// Asked here, between blocks, rather than while the close event is handled: the question
// waits for the user with no block in flight.
void WindowTransferHost::AnswerCloseRequest() {
  wxWeakRef<wxWindow> window = m_closeAsked;
  m_closeAsked = nullptr;
  if (window && m_notices.AskWarningQuestion(
                    GetAddedText(m_language, AddedText::kStopTransferQuestion), kWarningCaption)) {
    m_closing = window;
  }
}

// Input that came in during the transfer is dropped before the windows take input again,
// so none of it is left queued for afterwards.
void WindowTransferHost::EndTransfer() {
  if (m_depth == 0 || --m_depth > 0) {
    return;
  }
  Breathe();
  EnableContents();
  wxEvtHandler::RemoveFilter(this);
  m_ownLoop.reset();
  // A close that came in as the last block went needs no question: nothing is left to stop.
  if (!m_closing) {
    m_closing = m_closeAsked;
  }
  m_closeAsked = nullptr;
  if (m_closing) {
    wxWeakRef<wxWindow> window = m_closing;
    window->CallAfter([window] {
      if (window) {
        window->Close();
      }
    });
  }
}

// In a window that holds the spared part, the parts beside each window on the way up from it
// are disabled instead of the window's whole contents. Parts disabled already are left alone,
// so that they stay disabled afterwards; windows of their own (dialogs) are not parts.
void WindowTransferHost::DisableContents() {
  std::vector<wxWindow*> kept;
  for (wxWindow* holder = m_spared; holder != nullptr && !holder->IsTopLevel();
       holder = holder->GetParent()) {
    kept.push_back(holder);
  }
  for (wxWindow* top : wxTopLevelWindows) {
    std::vector<wxWindow*> holders{top};
    while (!holders.empty()) {
      wxWindow* holder = holders.back();
      holders.pop_back();
      for (wxWindow* child : holder->GetChildren()) {
        if (child->IsTopLevel()) {
          continue;
        }
        if (std::find(kept.begin(), kept.end(), child) != kept.end()) {
          holders.push_back(child);
        } else if (child->IsThisEnabled()) {
          child->Disable();
          m_disabled.emplace_back(child);
        }
      }
    }
  }
}

void WindowTransferHost::EnableContents() {
  for (auto& window : m_disabled) {
    if (window) {
      window->Enable();
    }
  }
  m_disabled.clear();
}

int WindowTransferHost::FilterEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_TIMER) {
    wxTimer& timer = static_cast<wxTimerEvent&>(event).GetTimer();
    if (timer.IsOneShot()) {
      timer.StartOnce(timer.GetInterval());
    }
    return Event_Ignore;
  }
  if (type == wxEVT_CLOSE_WINDOW) {
    if (!m_closing) {
      m_closeAsked = wxDynamicCast(event.GetEventObject(), wxWindow);
    }
    return Event_Ignore;
  }
  if (event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT) {
    return Event_Ignore;
  }
  return Event_Skip;
}

void WindowTransferHost::Breathe() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop == nullptr) {
    if (!m_ownLoop) {
      m_ownLoop.reset(wxTheApp->GetTraits()->CreateEventLoop());
    }
    loop = m_ownLoop.get();
  }
  if (!loop->IsYielding()) {
    loop->Yield();
  }
}
