/*
 * A static text that wears its lit colour only while enabled and the default colour otherwise;
 * both setting the colour and enabling it repaint it.
 */
#include "config/page/CIndicator.h"

CIndicator::CIndicator(wxWindow* parent, int id, const wxString& caption, const wxPoint& position,
                       const wxSize& size)
    : wxStaticText(parent, id, caption, position, size, wxST_NO_AUTORESIZE) {}

void CIndicator::SetLitColour(const wxColour& colour) {
  m_litColour = colour;
  WearColour();
}

bool CIndicator::Enable(bool enable) {
  const bool changed = wxStaticText::Enable(enable);
  WearColour();
  return changed;
}

void CIndicator::WearColour() {
  SetForegroundColour(IsThisEnabled() ? m_litColour : wxNullColour);
  Refresh();
}
