/*
 * Stands in for the page window in memory. Each control's text, selection, items, check, position,
 * flags and colour sit in one map by id, and report-list rows sit in another. Reading an id that
 * was never written returns the default state without storing it, while any write creates the
 * entry. The timer and page visibility are public fields to inspect, and SetRange records nothing.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "page/PageWindow.h"

// The page's controls held in memory, by id, as the rules leave them. Every control starts
// enabled and shown, with no text, no selection and no check.
class ControlBoard : public PageWindow {
 public:
  struct State {
    std::string text;
    int selection = -1;
    std::vector<std::string> items;
    bool checked = false;
    int position = 0;
    bool enabled = true;
    bool shown = true;
    uint32_t textColour = 0;
  };

  std::string Text(int id) const override { return At(id).text; }
  void SetText(int id, const std::string& text) override { m_controls[id].text = text; }
  int Selection(int id) const override { return At(id).selection; }
  // An index outside the control's item count, whether its own items or the layout's, is stored as
  // -1, so items must be set before the selection that points into them.
  void SetSelection(int id, int index) override {
    const size_t count = ItemCount(id);
    m_controls[id].selection = index >= 0 && static_cast<size_t>(index) < count ? index : -1;
  }
  void SetItems(int id, const std::vector<std::string>& items) override {
    m_controls[id].items = items;
    // New items clear any selection back to -1.
    m_controls[id].selection = -1;
  }
  bool Checked(int id) const override { return At(id).checked; }
  void SetChecked(int id, bool checked) override { m_controls[id].checked = checked; }
  int Position(int id) const override { return At(id).position; }
  void SetPosition(int id, int position) override { m_controls[id].position = position; }
  void SetRange(int, int, int) override {}
  int RowCount(int id) const override { return static_cast<int>(RowsOf(id).size()); }
  void InsertRow(int id, int row) override;
  void DeleteRow(int id, int row) override;
  void SetCell(int id, int row, int column, const std::string& text) override;
  void SetRowColour(int id, int row, uint32_t rgb) override;
  bool RowSelected(int id, int row) const override;
  void SelectRow(int id, int row, bool selected) override;
  void SetTextColour(int id, uint32_t rgb) override { m_controls[id].textColour = rgb; }
  void Enable(int id, bool enabled) override { m_controls[id].enabled = enabled; }
  void Show(int id, bool shown) override { m_controls[id].shown = shown; }
  void ShowPage(bool shown) override { pageShown = shown; }
  void StartPageTimer(int milliseconds) override { timerMs = milliseconds; }
  void StopPageTimer() override { timerMs = 0; }

  struct Row {
    std::vector<std::string> cells;
    uint32_t colour = 0;
    bool selected = false;
  };
  // The rows of a report list; an empty vector for a control without rows.
  std::vector<Row> RowsOf(int id) const;

  bool Enabled(int id) const { return At(id).enabled; }
  bool Shown(int id) const { return At(id).shown; }
  uint32_t TextColour(int id) const { return At(id).textColour; }

  bool pageShown = false;
  int timerMs = 0;  // 0: stopped

 private:
  // Returns a copy, and a default State for an unknown id, so const reads never add map entries.
  State At(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? State{} : found->second;
  }
  size_t ItemCount(int id) const;
  Row* FindRow(int id, int row);

  std::map<int, State> m_controls;
  // Rows live apart from m_controls, so RowsOf and RowCount see only what InsertRow has built.
  std::map<int, std::vector<Row>> m_rows;
};
