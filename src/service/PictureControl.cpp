/*
 * Keeps one bitmap and paints it centred in a borderless window. SetPicture stores it and asks for
 * a repaint.
 */
#include "service/PictureControl.h"

#include <wx/dcclient.h>

PictureControl::PictureControl(wxWindow* parent, int id, const wxPoint& position,
                               const wxSize& size)
    : wxWindow(parent, id, position, size, wxBORDER_NONE) {
  Bind(wxEVT_PAINT, &PictureControl::OnPaint, this);
}

void PictureControl::SetPicture(const wxBitmap& picture) {
  m_picture = picture;
  Refresh();
}

void PictureControl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!m_picture.IsOk()) {
    return;
  }
  const wxSize area = GetClientSize();
  // A 40 by 20 bitmap in a 100 by 80 area lands at 30, 30. A larger bitmap gets a negative offset
  // and is cropped equally on both sides.
  dc.DrawBitmap(m_picture, (area.x - m_picture.GetWidth()) / 2,
                (area.y - m_picture.GetHeight()) / 2, true);
}
