#include "app/WindowTransferHost.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

WindowTransferHost::WindowTransferHost() = default;

WindowTransferHost::~WindowTransferHost() = default;

void WindowTransferHost::BeginTransfer() {
  if (m_nDepth++ > 0) {
    return;
  }
  m_disabler = std::make_unique<wxWindowDisabler>();
  Breathe();
}

void WindowTransferHost::BetweenBlocks() {
  if (Running()) {
    Breathe();
  }
}

// Input that came in during the transfer goes to the still disabled windows before they
// take input again, so none of it is left queued for afterwards.
void WindowTransferHost::EndTransfer() {
  if (m_nDepth == 0 || --m_nDepth > 0) {
    return;
  }
  Breathe();
  m_disabler.reset();
  m_ownLoop.reset();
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
    loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
  }
}
