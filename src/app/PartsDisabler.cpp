#include "app/PartsDisabler.h"

#include <wx/window.h>

// Going up from the spared part, every sibling on the way is disabled with all it holds;
// parts that were disabled already are left alone, so that they stay disabled afterwards.
// Windows of their own (dialogs) are not parts.
PartsDisabler::PartsDisabler(wxWindow& window, wxWindow& spared) {
  for (wxWindow* kept = &spared; kept != &window && kept->GetParent(); kept = kept->GetParent()) {
    for (wxWindow* sibling : kept->GetParent()->GetChildren()) {
      if (sibling != kept && !sibling->IsTopLevel() && sibling->IsThisEnabled()) {
        sibling->Disable();
        m_disabled.push_back(sibling);
      }
    }
  }
}

PartsDisabler::~PartsDisabler() {
  for (wxWindow* part : m_disabled) {
    part->Enable();
  }
}
