#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// A picture control: shows one bitmap centred in its rectangle, on the parent's background.
class PictureControl : public wxWindow {
 public:
  PictureControl(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);

  void SetPicture(const wxBitmap& picture);
  const wxBitmap& Picture() const { return m_picture; }

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap m_picture;
};
