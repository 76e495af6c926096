/*
 * Keeps the lit colour apart from the foreground: each colour or enable change re-applies it, so a
 * disabled text drops back to the default colour and dims.
 */
#include "page/IndicatorText.h"

IndicatorText::IndicatorText(wxWindow* parent, int id, const wxString& caption,
                             const wxPoint& position, const wxSize& size)
    : wxStaticText(parent, id, caption, position, size, wxST_NO_AUTORESIZE) {}

void IndicatorText::SetLitColour(const wxColour& colour) {
  m_litColour = colour;
  WearColour();
}

bool IndicatorText::Enable(bool enable) {
  const bool changed = wxStaticText::Enable(enable);
  WearColour();
  return changed;
}

void IndicatorText::WearColour() {
  SetForegroundColour(IsThisEnabled() ? m_litColour : wxNullColour);
  Refresh();
}
