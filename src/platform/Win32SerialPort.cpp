#include <string_view>

#include "platform/Win32LineSettings.h"
#include "platform/Win32Text.h"

namespace {

constexpr DWORD kReadIntervalMs = 1;
constexpr DWORD kReadTotalMultiplierMs = 1;
constexpr DWORD kReadTotalConstantMs = 1;
constexpr DWORD kWaitAfterFailedReadMs = 1;
constexpr std::string_view kDevicePrefix = "\\\\.\\";

class Win32SerialPort : public SerialPort {
 public:
  explicit Win32SerialPort(HANDLE handle) : m_handle(handle) {}
  ~Win32SerialPort() override {
    // Bytes a stalled line never took are dropped rather than waited for.
    PurgeComm(m_handle, PURGE_TXABORT | PURGE_TXCLEAR);
    CloseHandle(m_handle);
  }

  int ReadByte() override {
    BYTE byte = 0;
    DWORD got = 0;
    if (ReadFile(m_handle, &byte, 1, &got, nullptr)) {
      return got == 1 ? byte : -1;
    }
    // A port that went away fails at once; keep the caller's pace of one wait per read.
    Sleep(kWaitAfterFailedReadMs);
    return -1;
  }

  // The driver's count of received bytes tells without waiting whether a read would find one.
  int ReadWaitingByte() override {
    COMSTAT status{};
    DWORD errors = 0;
    if (!ClearCommError(m_handle, &errors, &status) || status.cbInQue == 0) {
      return -1;
    }
    return ReadByte();
  }

  // The write time-out is part of the port's time-outs, so it is set again whenever the
  // size, and with it the limit, changes.
  bool Write(const uint8_t* data, size_t n) override {
    if (n != m_timeoutsFor && !SetTimeoutsFor(n)) {
      return false;
    }
    DWORD written = 0;
    return WriteFile(m_handle, data, static_cast<DWORD>(n), &written, nullptr) && written == n;
  }

  bool SetTimeoutsFor(size_t n) {
    COMMTIMEOUTS timeouts = LinkTimeouts(n);
    if (!SetCommTimeouts(m_handle, &timeouts)) {
      return false;
    }
    m_timeoutsFor = n;
    return true;
  }

 private:
  HANDLE m_handle;
  size_t m_timeoutsFor = 0;
};

PortOpenResult Failure(PortOpenError error, DWORD systemError, HANDLE handle) {
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
  }
  PortOpenResult result;
  result.error = error;
  result.systemError = static_cast<int>(systemError);
  return result;
}

}  // namespace

void ApplyLinkLineSettings(DCB& dcb) {
  dcb.BaudRate = CBR_115200;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
}

COMMTIMEOUTS LinkTimeouts(size_t writeBytes) {
  COMMTIMEOUTS timeouts{};
  timeouts.ReadIntervalTimeout = kReadIntervalMs;
  timeouts.ReadTotalTimeoutMultiplier = kReadTotalMultiplierMs;
  timeouts.ReadTotalTimeoutConstant = kReadTotalConstantMs;
  timeouts.WriteTotalTimeoutMultiplier = 0;
  timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(WriteTimeLimitMs(writeBytes));
  return timeouts;
}

PortOpenError ClassifyOpenError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
      return PortOpenError::Missing;
    // Windows reports a COM port that another program holds as denied access (there are no
    // per-user rights on ports to name instead), wine one held exclusively on the Linux side as
    // a lock violation.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return PortOpenError::Busy;
    default:
      return PortOpenError::Other;
  }
}

PortOpenResult OpenSerialPort(const std::string& path) {
  const std::string device =
      path.starts_with(kDevicePrefix) ? path : std::string(kDevicePrefix) + path;
  // No sharing: a second open of the port, by us or another program, is refused.
  HANDLE handle = CreateFileW(WideFromUtf8(device).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return Failure(ClassifyOpenError(error), error, INVALID_HANDLE_VALUE);
  }
  DCB dcb{};
  dcb.DCBlength = sizeof(dcb);
  if (!GetCommState(handle, &dcb)) {
    return Failure(PortOpenError::NotATerminal, GetLastError(), handle);
  }
  ApplyLinkLineSettings(dcb);
  if (!SetCommState(handle, &dcb)) {
    return Failure(PortOpenError::NotATerminal, GetLastError(), handle);
  }
  auto port = std::make_unique<Win32SerialPort>(handle);
  // Without its time-outs a read would wait for a byte for ever.
  if (!port->SetTimeoutsFor(0)) {
    const DWORD error = GetLastError();
    port.reset();
    return Failure(PortOpenError::NotATerminal, error, INVALID_HANDLE_VALUE);
  }
  PortOpenResult result;
  result.port = std::move(port);
  return result;
}
