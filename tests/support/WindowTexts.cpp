// Not a test: prints what another program's window shows, for the end-to-end tests of the
// Windows window program under wine, where the window's texts cannot be read from X.
//   velmora-window-texts TITLE-START
// finds the visible top-level window whose title starts with TITLE-START and prints
//   window LEFT TOP RIGHT BOTTOM TITLE
// then one line per visible control inside it:
//   ID CLASS LEFT TOP RIGHT BOTTOM TEXT
// in screen pixels. Exit code 1 when no such window is shown.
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

BOOL CALLBACK OnControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) {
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
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: velmora-window-texts TITLE-START\n");
    return 2;
  }
  Search search{WideFromUtf8(args[1])};
  EnumWindows(OnTopWindow, reinterpret_cast<LPARAM>(&search));
  if (!search.found) {
    return 1;
  }
  std::printf("window");
  PrintRect(search.found);
  std::printf(" %s\n", TextOf(search.found).c_str());
  EnumChildWindows(search.found, OnControl, 0);
  return 0;
}
