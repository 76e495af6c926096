// The page's controls: made from the layout table, read and set by id.
#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "page/CSetting.h"
#include "page/IndicatorText.h"
#include "page/PageControlIds.h"
#include "page/PageLayout.h"
#include "service/DialogUnits.h"
#include "service/PictureControl.h"
#include "service/StripArt.h"
#include "service/YearFirstDatePicker.h"

namespace {

// With the track bar's starting range of 0..29, ticks fall at positions 0, 5, 10, 15, 20 and 25.
constexpr int kTickEvery = 5;

// Pairs a picture button's id with the UTF-8 glyph that MakeControl uses as its caption.
struct PictureCaption {
  int id;
  const char* text;
};
// The transport and schedule buttons show their picture as a glyph.
constexpr PictureCaption kPictureButtons[] = {
    {kPlayButton, "\u25B6"},
    {kRecordButton, "\u25CF"},
    {kStopButton, "\u25A0"},
    {kAddPlayEntryButton, "+\u25B6"},
    {kAddRecordEntryButton, "+\u25CF"},
    {kDeleteEntryButton, "\u2212"},
};

struct Column {
  const char* header;
  int width;
  wxListColumnFormat align;
};
// Appended in this order, so a column index given to SetCell is an index into this table. Column 0
// is one pixel wide, so the visible cells start at column 1. The headers are never shown, because
// the list is made with wxLC_NO_HEADER.
constexpr Column kScheduleColumns[] = {
    {"", 1, wxLIST_FORMAT_LEFT},
    {"DateStart", 75, wxLIST_FORMAT_LEFT},
    {"timeSTart", 75, wxLIST_FORMAT_CENTRE},
    {"DateStop", 75, wxLIST_FORMAT_CENTRE},
    {"TimeStop", 75, wxLIST_FORMAT_CENTRE},
    {"Week", 120, wxLIST_FORMAT_CENTRE},
    {"Action", 40, wxLIST_FORMAT_CENTRE},
    {"File", 300, wxLIST_FORMAT_LEFT},
};

// Pairs an indicator's id with the colour it takes when lit, as given to
// IndicatorText::SetLitColour.
struct IndicatorColour {
  int id;
  wxColour colour;
};

// Converts with an explicit length, because a string_view need not end in a null.
wxArrayString Items(const PageControl& control) {
  wxArrayString items;
  for (const std::string_view item : control.items) {
    items.Add(wxString::FromUTF8(item.data(), item.size()));
  }
  return items;
}

// Makes one window of the control's kind at the given pixel place. An id of 0 becomes wxID_ANY, so
// the toolkit assigns one and FindWindow cannot reach that control by id. A kind not handled by
// the switch returns nullptr.
wxWindow* MakeControl(wxWindow* page, const PageControl& control, const wxString& caption,
                      const wxRect& place) {
  const int id = control.id != 0 ? control.id : wxID_ANY;
  const wxPoint at = place.GetPosition();
  const wxSize size = place.GetSize();
  switch (control.kind) {
    case ControlKind::kLabel:
      return new wxStaticText(page, id, caption, at, size, wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    case ControlKind::kTitle: {
      auto* title = new wxStaticText(page, id, caption, at, size, wxST_NO_AUTORESIZE);
      title->SetFont(title->GetFont().Bold());
      return title;
    }
    case ControlKind::kIndicator:
      return new IndicatorText(page, id, caption, at, size);
    case ControlKind::kText:
    case ControlKind::kFrame:
      return new wxStaticText(page, id, caption, at, size, wxST_NO_AUTORESIZE);
    case ControlKind::kStatusText:
      return new wxStaticText(page, id, caption, at, size,
                              wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    case ControlKind::kIntEdit:
    case ControlKind::kTextEdit:
    case ControlKind::kHexEdit:
      return new wxTextCtrl(page, id, "", at, size);
    case ControlKind::kClockEdit:
      return new wxTextCtrl(page, id, "", at, size, wxTE_READONLY | wxTE_CENTRE);
    case ControlKind::kList:
      return new wxChoice(page, id, at, size, Items(control));
    case ControlKind::kSortedList:
      return new wxChoice(page, id, at, size, Items(control), wxCB_SORT);
    case ControlKind::kComboEdit:
      return new wxComboBox(page, id, "", at, size, Items(control), wxCB_SORT | wxCB_DROPDOWN);
    case ControlKind::kRadio:
      // wxRB_GROUP starts a new radio group at kRadioDvbT. The radios made after it, in layout
      // order, join that group.
      return new wxRadioButton(page, id, caption, at, size, id == kRadioDvbT ? wxRB_GROUP : 0);
    case ControlKind::kCheck:
      return new wxCheckBox(page, id, caption, at, size);
    case ControlKind::kTrackBar: {
      // Starts at value 0 in the range 0..29; SetRange can change the range later.
      auto* bar = new wxSlider(page, id, 0, 0, 29, at, size, wxSL_HORIZONTAL | wxSL_AUTOTICKS);
      bar->SetTickFreq(kTickEvery);
      return bar;
    }
    case ControlKind::kButton:
      return new wxButton(page, id, caption, at, size);
    case ControlKind::kPictureButton: {
      const char* glyph = "";
      // Scans the whole table and keeps the last match. An id that is not in the table gets an
      // empty caption.
      for (const PictureCaption& button : kPictureButtons) {
        glyph = button.id == control.id ? button.text : glyph;
      }
      return new wxButton(page, id, wxString::FromUTF8(glyph), at, size, wxBU_EXACTFIT);
    }
    case ControlKind::kPicture: {
      // The smaller side, so the square picture fits the box; for example, a 32×20 box gets a
      // 20-pixel picture.
      const int side = std::min(size.x, size.y);
      if (control.id == kClockIcon) {
        // A window of its own, unlike a static bitmap, is told of the clicks on it.
        auto* clock = new PictureControl(page, id, at, size);
        clock->SetPicture(DrawClockFace(side));
        return clock;
      }
      const wxBitmap picture =
          wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_OTHER, wxSize(side, side));
      return new wxStaticBitmap(page, id, picture, at, size);
    }
    case ControlKind::kDatePicker:
      // The toolkit's picker shows the desktop's date form; the schedule list shows
      // yyyy/MM/dd, and the two must read alike.
      return new YearFirstDatePicker(page, id, at, size);
    case ControlKind::kTimePicker:
      // The toolkit's time picker puts spin buttons beside its text that leave no room for
      // the time in this width; an "HH:MM" edit shows it whole.
      return new wxTextCtrl(page, id, "", at, size, wxTE_CENTRE);
    case ControlKind::kReportList: {
      auto* list = new wxListCtrl(page, id, at, size,
                                  wxLC_REPORT | wxLC_NO_HEADER | wxLC_HRULES | wxLC_VRULES);
      for (const Column& column : kScheduleColumns) {
        list->AppendColumn(column.header, column.align, column.width);
      }
      return list;
    }
    case ControlKind::kSeparator:
      return new wxStaticLine(page, id, at, size, wxLI_HORIZONTAL);
  }
  return nullptr;
}

}  // namespace

void CSetting::CreateControls(int languageIndex) {
  // Places each layout entry by turning its dialog units into pixels. Entries whose top is at or
  // below kServiceRowTopDu belong to the panel itself, so the service buttons stay outside the
  // scrolled body. Every other entry goes on m_body, which must already exist.
  for (const PageControl& control : PageLayout()) {
    const wxRect place =
        DialogRect(this, control.box.x, control.box.y, control.box.width, control.box.height);
    const wxString caption = wxString::FromUTF8(CaptionOf(control, languageIndex));
    wxWindow* parent = control.box.y >= kServiceRowTopDu ? static_cast<wxWindow*>(this) : m_body;
    wxWindow* made = MakeControl(parent, control, caption, place);
    // Frames and the strict-CBR box are made but start hidden; the Show(id, ...) method can reveal
    // them later.
    if (control.kind == ControlKind::kFrame || control.id == kStrictCbrBox) {
      made->Hide();
    }
    if (control.kind == ControlKind::kStatusText) {
      made->Hide();
    }
  }
  // The static_cast requires each of these ids to name an IndicatorText. FindWindow searches child
  // windows recursively, so it also finds controls that were placed on m_body.
  const IndicatorColour litColours[] = {{kPlayIndicator, wxColour(0, 0, 128)},
                                        {kRecordIndicator, wxColour(128, 0, 0)},
                                        {kAutoText, wxColour(64, 64, 64)}};
  for (const IndicatorColour& indicator : litColours) {
    static_cast<IndicatorText*>(FindWindow(indicator.id))->SetLitColour(indicator.colour);
  }
  FindWindow(kStopButton)->SetForegroundColour(wxColour(64, 64, 64));
}

// Edits and combo boxes return their typed value, and any other window returns its label. An
// unknown id gives an empty string.
std::string CSetting::Text(int id) const {
  const wxWindow* control = FindWindow(id);
  if (const auto* edit = dynamic_cast<const wxTextEntry*>(control)) {
    return edit->GetValue().utf8_string();
  }
  return control ? control->GetLabel().utf8_string() : "";
}

void CSetting::SetText(int id, const std::string& text) {
  wxWindow* control = FindWindow(id);
  if (auto* edit = dynamic_cast<wxTextEntry*>(control)) {
    // ChangeValue sets the text without sending a text-changed event, unlike SetValue.
    edit->ChangeValue(wxString::FromUTF8(text));
  } else if (auto* label = dynamic_cast<wxStaticText*>(control)) {
    // SetLabelText shows an ampersand literally instead of treating it as a mnemonic marker.
    label->SetLabelText(wxString::FromUTF8(text));
  }
}

int CSetting::Selection(int id) const {
  // Covers the choice lists and the combo box. Any other window, or an unknown id, gives -1.
  const auto* list = dynamic_cast<const wxItemContainerImmutable*>(FindWindow(id));
  return list ? list->GetSelection() : -1;
}

void CSetting::SetSelection(int id, int index) {
  auto* list = dynamic_cast<wxItemContainerImmutable*>(FindWindow(id));
  if (!list) {
    return;
  }
  // An index outside the list clears the selection. For example, index 5 on a three-item list sets
  // wxNOT_FOUND.
  const bool known = index >= 0 && static_cast<unsigned>(index) < list->GetCount();
  list->SetSelection(known ? index : wxNOT_FOUND);
}

void CSetting::SetItems(int id, const std::vector<std::string>& items) {
  // Set replaces every item, and on a combo box it can also replace the typed text. That text is
  // therefore read first and then put back without a text event.
  auto* list = dynamic_cast<wxItemContainer*>(FindWindow(id));
  if (!list) {
    return;
  }
  wxArrayString texts;
  for (const std::string& item : items) {
    texts.Add(wxString::FromUTF8(item));
  }
  // The logo list keeps the name in its edit part.
  auto* edit = dynamic_cast<wxTextEntry*>(list);
  const wxString kept = edit ? edit->GetValue() : wxString();
  list->Set(texts);
  if (edit) {
    edit->ChangeValue(kept);
  }
}

// A check box or radio button gives its state; any other window, or an unknown id, gives false.
bool CSetting::Checked(int id) const {
  const wxWindow* control = FindWindow(id);
  if (const auto* box = dynamic_cast<const wxCheckBox*>(control)) {
    return box->GetValue();
  }
  const auto* radio = dynamic_cast<const wxRadioButton*>(control);
  return radio && radio->GetValue();
}

void CSetting::SetChecked(int id, bool checked) {
  wxWindow* control = FindWindow(id);
  if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
    box->SetValue(checked);
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
    radio->SetValue(checked);
  }
}

// Returns 0 when the id is not a track bar.
int CSetting::Position(int id) const {
  const auto* bar = dynamic_cast<const wxSlider*>(FindWindow(id));
  return bar ? bar->GetValue() : 0;
}

void CSetting::SetPosition(int id, int position) {
  if (auto* bar = dynamic_cast<wxSlider*>(FindWindow(id))) {
    bar->SetValue(position);
  }
}

void CSetting::SetRange(int id, int low, int high) {
  if (auto* bar = dynamic_cast<wxSlider*>(FindWindow(id))) {
    bar->SetRange(low, high);
  }
}

int CSetting::RowCount(int id) const {
  const auto* list = dynamic_cast<const wxListCtrl*>(FindWindow(id));
  return list ? list->GetItemCount() : 0;
}

// Adds an empty row at the given index; SetCell fills its cells afterwards.
void CSetting::InsertRow(int id, int row) {
  if (auto* list = dynamic_cast<wxListCtrl*>(FindWindow(id))) {
    list->InsertItem(row, "");
  }
}

// Every row operation checks the row first: the toolkit asserts on a row it does not have.
void CSetting::DeleteRow(int id, int row) {
  auto* list = dynamic_cast<wxListCtrl*>(FindWindow(id));
  if (list && row >= 0 && row < list->GetItemCount()) {
    list->DeleteItem(row);
  }
}

void CSetting::SetCell(int id, int row, int column, const std::string& text) {
  auto* list = dynamic_cast<wxListCtrl*>(FindWindow(id));
  if (list && row >= 0 && row < list->GetItemCount()) {
    list->SetItem(row, column, wxString::FromUTF8(text));
  }
}

void CSetting::SetRowColour(int id, int row, uint32_t rgb) {
  auto* list = dynamic_cast<wxListCtrl*>(FindWindow(id));
  if (list && row >= 0 && row < list->GetItemCount()) {
    // The colour is read as 0xRRGGBB; for example, 0x800000 gives red 128, green 0 and blue 0.
    list->SetItemTextColour(row, wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  }
}

void CSetting::SetTextColour(int id, uint32_t rgb) {
  if (wxWindow* control = FindWindow(id)) {
    // A value of 0 restores the control's default colour instead of setting black. Refresh
    // repaints the control so the change shows at once.
    control->SetForegroundColour(
        rgb == 0 ? wxNullColour : wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    control->Refresh();
  }
}

bool CSetting::RowSelected(int id, int row) const {
  const auto* list = dynamic_cast<const wxListCtrl*>(FindWindow(id));
  // A row outside the list counts as not selected.
  return list && row >= 0 && row < list->GetItemCount() &&
         list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

void CSetting::SelectRow(int id, int row, bool selected) {
  auto* list = dynamic_cast<wxListCtrl*>(FindWindow(id));
  if (list && row >= 0 && row < list->GetItemCount()) {
    // The mask limits the change to the selection bit, leaving the row's other states alone.
    list->SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
  }
}

// An id with no window is ignored here and in Show.
void CSetting::Enable(int id, bool enabled) {
  if (wxWindow* control = FindWindow(id)) {
    control->Enable(enabled);
  }
}

void CSetting::Show(int id, bool shown) {
  if (wxWindow* control = FindWindow(id)) {
    control->Show(shown);
  }
}
