#pragma once

#include <vector>

class wxWindow;

// Disables every part of a window except one part and the windows that hold it, and enables
// again, when it goes, what it disabled. The window is as unusable as when it is disabled
// whole, but the spared part is drawn as live: some desktop themes draw nothing of a
// disabled progress bar's fill.
class PartsDisabler {
 public:
  // spared lies inside window; both outlive this object.
  PartsDisabler(wxWindow& window, wxWindow& spared);
  ~PartsDisabler();
  PartsDisabler(const PartsDisabler&) = delete;
  PartsDisabler& operator=(const PartsDisabler&) = delete;

 private:
  std::vector<wxWindow*> m_disabled;
};
