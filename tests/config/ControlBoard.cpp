/*
 * Holds the out-of-line parts of the in-memory page. List item counts fall back to the page
 * layout. Report-list rows sit in a vector per control, and row calls grow, shrink or edit that
 * vector in place, ignoring any row index outside it.
 */
#include "ControlBoard.h"

#include <algorithm>

#include "page/PageLayout.h"

// A list holds the items of its layout entry until it is given others.
size_t ControlBoard::ItemCount(int id) const {
  // Items given by SetItems take precedence. An empty list counts as none, so the layout entry's
  // items are counted again, and an id missing from the layout counts 0.
  const auto found = m_controls.find(id);
  if (found != m_controls.end() && !found->second.items.empty()) {
    return found->second.items.size();
  }
  const PageControl* control = FindPageControl(id);
  return control ? control->items.size() : 0;
}

std::vector<ControlBoard::Row> ControlBoard::RowsOf(int id) const {
  const auto found = m_rows.find(id);
  return found == m_rows.end() ? std::vector<Row>{} : found->second;
}

// A row outside the list is ignored, as the page's own list ignores it.
ControlBoard::Row* ControlBoard::FindRow(int id, int row) {
  // Taking the vector through operator[] leaves an empty row list behind for an id that had none.
  std::vector<Row>& rows = m_rows[id];
  return row >= 0 && static_cast<size_t>(row) < rows.size() ? &rows[static_cast<size_t>(row)]
                                                            : nullptr;
}

void ControlBoard::InsertRow(int id, int row) {
  std::vector<Row>& rows = m_rows[id];
  // The place is clamped into 0..size, so with two rows, row -3 inserts first and row 9 appends as
  // row 2.
  const size_t at = std::min(static_cast<size_t>(std::max(row, 0)), rows.size());
  rows.insert(rows.begin() + static_cast<long>(at), Row{});
}

void ControlBoard::DeleteRow(int id, int row) {
  if (FindRow(id, row)) {
    m_rows[id].erase(m_rows[id].begin() + row);
  }
}

void ControlBoard::SetCell(int id, int row, int column, const std::string& text) {
  if (Row* found = FindRow(id, row); found && column >= 0) {
    // Writing column 3 of a one-cell row grows it to four cells, leaving cells 1 and 2 empty.
    if (found->cells.size() <= static_cast<size_t>(column)) {
      found->cells.resize(static_cast<size_t>(column) + 1);
    }
    found->cells[static_cast<size_t>(column)] = text;
  }
}

void ControlBoard::SetRowColour(int id, int row, uint32_t rgb) {
  if (Row* found = FindRow(id, row)) {
    found->colour = rgb;
  }
}

bool ControlBoard::RowSelected(int id, int row) const {
  const std::vector<Row> rows = RowsOf(id);
  return row >= 0 && static_cast<size_t>(row) < rows.size() &&
         rows[static_cast<size_t>(row)].selected;
}

void ControlBoard::SelectRow(int id, int row, bool selected) {
  if (Row* found = FindRow(id, row)) {
    found->selected = selected;
  }
}
