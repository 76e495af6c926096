// The main window as a desktop frames it: a real window manager draws its title bar and
// border, and the outer frame and the work area are read from the X server itself.
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "ConnectWithinAttempts.h"
#include "app/CLumoxIfaceDlg.h"
#include "page/CSetting.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"

// Last: Xlib's macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A laptop of 1366 x 768 pixels less a 40-pixel panel.
constexpr int kLaptopWidth = 1366;
constexpr int kLaptopHeightLessPanel = 728;
constexpr int kServiceButtons[] = {1071, 1070, 1135, 1136, 1073, 1074};
constexpr auto kDesktopPatience = std::chrono::seconds(10);

// The scale the desktop was started with: GDK_SCALE, else 1.
int ExpectedScale() {
  const char* scale = std::getenv("GDK_SCALE");
  return scale != nullptr && *scale != '\0' ? std::atoi(scale) : 1;
}

// Lets the toolkit and the window manager work until done() holds or patience runs out.
bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kDesktopPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    wxMilliSleep(20);
    wxYield();
  }
  return true;
}

class XServer {
 public:
  XServer() : m_display(XOpenDisplay(nullptr)) {}
  ~XServer() {
    if (m_display && m_panel) {
      XDestroyWindow(m_display, m_panel);
    }
    if (m_display) {
      XCloseDisplay(m_display);
    }
  }
  bool Open() const { return m_display != nullptr; }
  int ScreenHeight() const { return DisplayHeight(m_display, DefaultScreen(m_display)); }

  // A panel along the screen's foot, as a desktop's task bar: the window manager takes its
  // height off the work area.
  void AddPanel(int height) {
    const int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
    const int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
    m_panel = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, screenHeight - height,
                                  screenWidth, height, 0, 0, 0);
    const Atom dock = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(m_display, m_panel, XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each along its edge
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenWidth - 1};
    XChangeProperty(m_display, m_panel, XInternAtom(m_display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut),
                    12);
    XMapWindow(m_display, m_panel);
    XFlush(m_display);
  }

  bool WindowManagerRuns() const { return !RootCardinals("_NET_SUPPORTING_WM_CHECK").empty(); }

  // The desktop's work area: the screen less its panels.
  wxRect WorkArea() const {
    const std::vector<long> area = RootCardinals("_NET_WORKAREA");
    return area.size() >= 4 ? wxRect(area[0], area[1], area[2], area[3]) : wxRect();
  }

  // The frame the window manager put around the top-level window titled title: the child of
  // the root window that holds it. Empty when there is none.
  wxRect OuterFrame(const std::string& title) const {
    const Window root = DefaultRootWindow(m_display);
    for (const Window frame : Children(root)) {
      if (!Holds(frame, title)) {
        continue;
      }
      XWindowAttributes attributes;
      XGetWindowAttributes(m_display, frame, &attributes);
      if (attributes.map_state != IsViewable) {
        continue;
      }
      const int border = attributes.border_width;
      return wxRect(attributes.x, attributes.y, attributes.width + 2 * border,
                    attributes.height + 2 * border);
    }
    return wxRect();
  }

 private:
  std::vector<Window> Children(Window window) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> list;
    if (XQueryTree(m_display, window, &root, &parent, &children, &count) && children) {
      list.assign(children, children + count);
      XFree(children);
    }
    return list;
  }
  bool Holds(Window window, const std::string& title) const {
    char* name = nullptr;
    if (XFetchName(m_display, window, &name) && name) {
      const bool same = title == name;
      XFree(name);
      if (same) {
        return true;
      }
    }
    for (const Window child : Children(window)) {
      if (Holds(child, title)) {
        return true;
      }
    }
    return false;
  }
  std::vector<long> RootCardinals(const char* property) const {
    const Atom atom = XInternAtom(m_display, property, True);
    std::vector<long> values;
    if (atom == None) {
      return values;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), atom, 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
      if (format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
      }
      XFree(data);
    }
    return values;
  }

  Display* m_display;
  Window m_panel = 0;
};

struct ModeCase {
  const char* what;
  bool manufacturer;
  bool advanced;
  int panelHeight;  // a panel that leaves a work area smaller than the laptop's
};

class DesktopFrameTest : public testing::TestWithParam<ModeCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_x.Open());
    ASSERT_TRUE(WaitFor([this] { return m_x.WindowManagerRuns(); }))
        << "no window manager: run under tests/ui/on-desktop.sh";
    // The work area of the screen less this test's panel, if any (a panel of the test before
    // may still be on its way out).
    const int height = m_x.ScreenHeight() - GetParam().panelHeight;
    if (GetParam().panelHeight > 0) {
      m_x.AddPanel(GetParam().panelHeight);
    }
    ASSERT_TRUE(WaitFor([&] { return m_x.WorkArea().height == height; }));
    m_program.startup.ManufacturerMode = GetParam().manufacturer;
    m_program.startup.AdvancedMode = GetParam().advanced;
    ASSERT_TRUE(m_box.Start({}));
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
  }
  void TearDown() override { m_window.reset(); }

  // Connects and waits until the window manager has framed the window as laid out.
  wxRect ConnectAndMeasure() {
    ConnectWithinAttempts(*m_window);
    EXPECT_TRUE(m_window->Page().IsShown());
    return SettledFrame();
  }
  wxRect SettledFrame() {
    wxRect frame;
    wxRect last;
    int same = 0;
    WaitFor([&] {
      frame = m_x.OuterFrame(m_window->GetTitle().utf8_string());
      same = !frame.IsEmpty() && frame == last ? same + 1 : 0;
      last = frame;
      return same >= 10;
    });
    return frame;
  }

  XServer m_x;
  BackgroundBox m_box;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

// The outer frame, title bar and border included, lies inside the work area and within a
// laptop screen less its panel; the strip and the service buttons lie in the client area.
// The X server measures in the screen's pixels, the toolkit in the desktop's scaled ones
// (GDK_SCALE): a laptop screen at 200 % has twice as many pixels each way.
TEST_P(DesktopFrameTest, FramedWindowFitsALaptopWithStripAndServiceButtonsInView) {
  const wxRect frame = ConnectAndMeasure();
  ASSERT_FALSE(frame.IsEmpty());
  const wxRect work = m_x.WorkArea();
  ASSERT_FALSE(work.IsEmpty());
  EXPECT_TRUE(work.Contains(frame))
      << "frame " << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
  const int scale = static_cast<int>(m_window->GetContentScaleFactor());
  EXPECT_EQ(scale, ExpectedScale());
  EXPECT_LE(frame.width, kLaptopWidth * scale);
  EXPECT_LE(frame.height, kLaptopHeightLessPanel * scale);
  EXPECT_GT(frame.height, m_window->GetClientSize().y * scale) << "the desktop drew no title bar";
  const wxRect client(m_window->ClientToScreen(wxPoint(0, 0)), m_window->GetClientSize());
  const wxRect clientOnScreen(client.x * scale, client.y * scale, client.width * scale,
                              client.height * scale);
  EXPECT_TRUE(frame.Contains(clientOnScreen));
  EXPECT_TRUE(client.Contains(m_window->Strip().FindWindow(CInfo::kIdProgress)->GetScreenRect()));
  for (const int id : kServiceButtons) {
    const wxWindow* button = m_window->Page().FindWindow(id);
    if (button->IsShown()) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(client.Contains(button->GetScreenRect()));
    }
  }
}

// Unplugged and plugged in again, the box comes back in a window of the same frame.
TEST_P(DesktopFrameTest, FramedWindowKeepsItsSizeAcrossReconnections) {
  const wxRect first = ConnectAndMeasure();
  for (int again = 1; again <= 3; ++again) {
    SCOPED_TRACE(again);
    m_box.Box().SetUnplugged(true);
    m_window->Page().OnSettingsTimer(CSetting::kPageTimer);
    m_window->HandleTimer(CLumoxIfaceDlg::kLinkWatchTimer);
    ASSERT_FALSE(m_window->Page().IsShown());
    m_box.Box().SetUnplugged(false);
    EXPECT_EQ(ConnectAndMeasure().GetSize(), first.GetSize());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DesktopFrameTest,
                         testing::Values(ModeCase{"NoMode", false, false, 0},
                                         ModeCase{"Advanced", false, true, 0},
                                         ModeCase{"Manufacturer", true, false, 0},
                                         ModeCase{"NoModeAboveATallPanel", false, false, 300},
                                         ModeCase{"AdvancedAboveATallPanel", false, true, 300}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           return std::string(info.param.what);
                         });

}  // namespace
