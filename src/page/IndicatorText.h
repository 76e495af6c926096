#pragma once

#include <wx/colour.h>
#include <wx/stattext.h>

// A text of the page that is enabled to light and disabled to dim. A colour given to a text
// is drawn whether it is enabled or not, so the lit colour is worn only while lit and the
// dimmed look is left to the desktop.
class IndicatorText : public wxStaticText {
 public:
  IndicatorText(wxWindow* parent, int id, const wxString& caption, const wxPoint& position,
                const wxSize& size);

  // The colour of the lit text; without one it keeps the desktop's text colour.
  void SetLitColour(const wxColour& colour);
  bool Enable(bool enable = true) override;

 private:
  void WearColour();

  wxColour m_litColour;
};
