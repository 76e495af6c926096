// Not a test: prints what another program's window shows, for the end-to-end tests of the
// Windows window program under wine, where the window's texts cannot be read from X.
//   velmora-window-texts [--in-sight] TITLE-START
// finds the visible top-level window whose title starts with TITLE-START and prints
//   window LEFT TOP RIGHT BOTTOM TITLE
//   work LEFT TOP RIGHT BOTTOM
//   dpi N
// (the work area of the window's display, and the display's dots per inch), then one line per
// visible control inside it:
//   ID CLASS LEFT TOP RIGHT BOTTOM TEXT
// in the screen's own pixels, whatever its scale. With --in-sight, only the controls that lie
// wholly inside every window holding them, so that none of them is cut off. Exit code 1 when
// no such window is shown.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/ProgramArguments.h"
#include "platform/Win32Text.h"

namespace {

struct Search {
  std::wstring titleStart;
  HWND found = nullptr;
};

// WM_GETTEXT, as GetWindowText does not read the controls of another program.
// Whole, however long: a licence page holds a few pages of text.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return "";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 2000, &copied)) {
    return "";
  }
  text.resize(copied);
  std::string utf8 = Utf8FromWide(text);
  for (char& c : utf8) {
    if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  return utf8;
}

void PrintRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::printf(" %ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
}

BOOL CALLBACK OnTopWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  wchar_t title[512] = {};
  GetWindowTextW(window, title, 512);
  if (IsWindowVisible(window) && std::wstring(title).rfind(search->titleStart, 0) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

bool WhollyInSight(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  for (HWND holder = GetParent(control); holder != nullptr; holder = GetParent(holder)) {
    RECT client{};
    GetClientRect(holder, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(holder, nullptr, corners, 2);
    if (r.left < corners[0].x || r.top < corners[0].y || r.right > corners[1].x ||
        r.bottom > corners[1].y) {
      return false;
    }
  }
  return true;
}

BOOL CALLBACK OnControl(HWND control, LPARAM inSightOnly) {
  if (!IsWindowVisible(control) || (inSightOnly && !WhollyInSight(control))) {
    return TRUE;
  }
  wchar_t className[128] = {};
  GetClassNameW(control, className, 128);
  std::printf("%d %s", GetDlgCtrlID(control), Utf8FromWide(className).c_str());
  PrintRect(control);
  std::printf(" %s\n", TextOf(control).c_str());
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  const bool inSightOnly = args.size() == 3 && args[1] == "--in-sight";
  if (args.size() != (inSightOnly ? 3u : 2u)) {
    std::fprintf(stderr, "usage: velmora-window-texts [--in-sight] TITLE-START\n");
    return 2;
  }
  // Unaware of the display's scale, this program would be told every place divided by it.
  SetProcessDPIAware();
  Search search{WideFromUtf8(args.back())};
  EnumWindows(OnTopWindow, reinterpret_cast<LPARAM>(&search));
  if (!search.found) {
    return 1;
  }
  std::printf("window");
  PrintRect(search.found);
  std::printf(" %s\n", TextOf(search.found).c_str());
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(search.found, MONITOR_DEFAULTTONEAREST), &monitor);
  std::printf("work %ld %ld %ld %ld\n", monitor.rcWork.left, monitor.rcWork.top,
              monitor.rcWork.right, monitor.rcWork.bottom);
  HDC screen = GetDC(nullptr);
  std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  EnumChildWindows(search.found, OnControl, inSightOnly);
  return 0;
}
