#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The settings page's controls as its rules see them: addressed by control id, with no
// window behind the interface. Setting a value never counts as a user's edit; the rules arm
// the change countdown themselves where an edit would.
class PageControls {
 public:
  virtual ~PageControls() = default;

  // Edits, labels and the edit part of the logo list. Texts are UTF-8.
  virtual std::string Text(int id) const = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // Drop-down lists: the selected index, -1 for none. An index the list does not have
  // leaves it without a selection.
  virtual int Selection(int id) const = 0;
  virtual void SetSelection(int id, int index) = 0;
  // Replaces a list's items (file lists); the selection is cleared.
  virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
  // Check boxes and radio buttons.
  virtual bool Checked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  // The track bar.
  virtual int Position(int id) const = 0;
  virtual void SetPosition(int id, int position) = 0;
  virtual void SetRange(int id, int low, int high) = 0;

  // The schedule's report list: rows of cells, each row in one text colour (0xRRGGBB).
  // Rows keep their selection when others are inserted or deleted around them.
  virtual int RowCount(int id) const = 0;
  virtual void InsertRow(int id, int row) = 0;
  virtual void DeleteRow(int id, int row) = 0;
  virtual void SetCell(int id, int row, int column, const std::string& text) = 0;
  virtual void SetRowColour(int id, int row, uint32_t rgb) = 0;
  virtual bool RowSelected(int id, int row) const = 0;
  virtual void SelectRow(int id, int row, bool selected) = 0;

  // A text's colour (0xRRGGBB); 0 gives back the page's own.
  virtual void SetTextColour(int id, uint32_t rgb) = 0;

  virtual void Enable(int id, bool enabled) = 0;
  virtual void Show(int id, bool shown) = 0;
};
