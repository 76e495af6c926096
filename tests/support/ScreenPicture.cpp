#include "ScreenPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Read over a connection of its own to the display: a wxScreenDC taken on GTK 3 leaves the
// windows of the process undrawn afterwards, so a second picture would show the first again.
wxImage ScreenPicture(wxWindow& window) {
  const wxRect place = window.GetScreenRect();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return wxImage();
  }
  XImage* screen = XGetImage(display, DefaultRootWindow(display), place.x, place.y,
                             static_cast<unsigned>(place.width),
                             static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
  wxImage picture;
  if (screen != nullptr) {
    picture.Create(place.width, place.height);
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x) {
        // The virtual display has 8 bits a colour.
        const unsigned long pixel = XGetPixel(screen, x, y);
        picture.SetRGB(x, y, static_cast<unsigned char>((pixel & screen->red_mask) >> 16),
                       static_cast<unsigned char>((pixel & screen->green_mask) >> 8),
                       static_cast<unsigned char>(pixel & screen->blue_mask));
      }
    }
    XDestroyImage(screen);
  }
  XCloseDisplay(display);
  return picture;
}
