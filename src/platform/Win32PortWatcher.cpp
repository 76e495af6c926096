// Device-change notices for the serial-port interface class arrive as window messages, so the
// watcher keeps a message-only window on a thread of its own.
#include <windows.h>
// windows.h first: these build on its types; initguid.h makes winioctl.h define the class id.
#include <dbt.h>
#include <initguid.h>
#include <winioctl.h>

#include <future>
#include <thread>

#include "platform/PortWatcher.h"

namespace {

constexpr const wchar_t* kWindowClass = L"VelmoraPortWatcher";

class Win32PortWatcher : public PortWatcher {
 public:
  explicit Win32PortWatcher(std::function<void()> onPortAppeared)
      : m_onPortAppeared(std::move(onPortAppeared)) {
    std::promise<HWND> created;
    std::future<HWND> window = created.get_future();
    // The thread owns the promise, so none of it is left to the thread once this returns.
    m_thread = std::thread([this, created = std::move(created)]() mutable { Run(created); });
    m_window = window.get();
  }

  ~Win32PortWatcher() override {
    if (m_window) {
      PostMessageW(m_window, WM_CLOSE, 0, 0);
    }
    m_thread.join();
  }

  bool Watching() const { return m_window != nullptr; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DEVICECHANGE && wParam == DBT_DEVICEARRIVAL) {
      auto* self = reinterpret_cast<Win32PortWatcher*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      if (self) {
        self->m_onPortAppeared();
      }
      return TRUE;
    }
    if (message == WM_DESTROY) {
      PostQuitMessage(0);
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void Run(std::promise<HWND>& created) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);  // fails harmlessly when an earlier watcher registered it
    HWND window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    HDEVNOTIFY notify = nullptr;
    if (window) {
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      DEV_BROADCAST_DEVICEINTERFACE_W filter{};
      filter.dbcc_size = sizeof filter;
      filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
      filter.dbcc_classguid = GUID_DEVINTERFACE_COMPORT;
      notify = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
      if (!notify) {
        DestroyWindow(window);
        window = nullptr;
      }
    }
    created.set_value(window);
    if (!window) {
      return;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      DispatchMessageW(&message);
    }
    UnregisterDeviceNotification(notify);
  }

  std::function<void()> m_onPortAppeared;
  HWND m_window = nullptr;
  std::thread m_thread;
};

}  // namespace

// Windows reports arrivals of the whole serial-port class, named ports included.
std::unique_ptr<PortWatcher> WatchForPorts(const std::vector<std::string>&,
                                           std::function<void()> onPortAppeared) {
  auto watcher = std::make_unique<Win32PortWatcher>(std::move(onPortAppeared));
  if (!watcher->Watching()) {
    return nullptr;
  }
  return watcher;
}
