#include "ControlBoard.h"

#include "config/PageLayout.h"

// A list holds the items of its layout entry until it is given others.
size_t ControlBoard::ItemCount(int id) const {
  const auto found = m_controls.find(id);
  if (found != m_controls.end() && !found->second.items.empty()) {
    return found->second.items.size();
  }
  const PageControl* control = FindPageControl(id);
  return control ? control->items.size() : 0;
}
