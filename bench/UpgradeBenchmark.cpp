// Uploads a 1 MiB firmware image to the simulated box on a pseudo-terminal paced like a
// serial line at 115200 baud, once with bulk blocks (model 121) and once with area blocks
// (model 134), and prints how many times as long the upgrade took as the line itself needs:
// every request and reply byte that crossed the line, at ten bits a byte. The goal for the
// area models is a ratio of at most 1.04.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "link/Identify.h"
#include "service/FirmwareUpgrade.h"
#include "service/Md5.h"
#include "sim/BackgroundBox.h"

namespace {

constexpr size_t kImageBytes = 1u << 20;
constexpr int kBaud = 115200;
constexpr double kBitsPerByte = 10.0;

// The real port, counting what crosses the line each way into a count that outlives it: the
// upgrade closes the port when it restarts the box.
class CountingPort : public SerialPort {
 public:
  CountingPort(std::unique_ptr<SerialPort> port, size_t& bytes)
      : m_port(std::move(port)), m_bytes(bytes) {}
  int ReadByte() override { return Counted(m_port->ReadByte()); }
  int ReadWaitingByte() override { return Counted(m_port->ReadWaitingByte()); }
  bool Write(const uint8_t* data, size_t n) override {
    m_bytes += n;
    return m_port->Write(data, n);
  }

 private:
  int Counted(int byte) {
    if (byte >= 0) {
      ++m_bytes;
    }
    return byte;
  }

  std::unique_ptr<SerialPort> m_port;
  size_t& m_bytes;
};

class QuietStrip : public StatusStrip {
 public:
  void ShowStatusMessage(const std::string&, int32_t, bool) override {}
  void SetProgress(int32_t, int32_t) override {}
  void FlashActivity(bool) override {}
  void ShowWarningSign(bool) override {}
};

class QuietNotices : public Notices {
 public:
  void MessageBox(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  void Beep(int, int) override {}
};

std::filesystem::path MakeFolder(const std::string& family) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("velmora-upgrade-benchmark-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "firmware");
  std::vector<char> image(kImageBytes);
  std::mt19937 random(7);
  for (char& b : image) {
    b = static_cast<char>(random());
  }
  const auto scratch = folder / "scratch";
  std::ofstream(scratch, std::ios::binary)
      .write(image.data(), static_cast<std::streamsize>(image.size()));
  std::filesystem::rename(scratch,
                          folder / "firmware" / (family + "_13_" + Md5OfFile(scratch) + ".bin"));
  return folder;
}

bool Measure(uint8_t model, const std::string& family) {
  SimOptions options;
  options.modelCode = model;
  options.firmwareVersion = 12;
  options.lineBaud = kBaud;
  BackgroundBox box;
  if (!box.Start(options)) {
    std::fprintf(stderr, "no pseudo-terminal\n");
    return false;
  }
  const auto folder = MakeFolder(family);
  CXmit link;
  PortOpenResult opened = OpenSerialPort(box.Path());
  if (!opened.port) {
    std::fprintf(stderr, "cannot open %s\n", box.Path().c_str());
    return false;
  }
  size_t lineBytes = 0;
  link.AttachPort(std::make_unique<CountingPort>(std::move(opened.port), lineBytes));
  BoxIdentity identity;
  if (!Identify(link, identity)) {
    std::fprintf(stderr, "the box did not identify itself\n");
    return false;
  }
  QuietStrip strip;
  QuietNotices notices;
  TransferContext context{link,
                          identity,
                          notices,
                          strip,
                          NoTransferHost(),
                          0,
                          (folder / "firmware").string(),
                          folder.string(),
                          family,
                          "FWNONE",
                          box.Path()};
  const size_t before = lineBytes;
  const auto start = std::chrono::steady_clock::now();
  UpgradeRun run;
  const UpgradeResult result = UpgradeFirmware(context, run);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double bound = static_cast<double>(lineBytes - before) * kBitsPerByte / kBaud;
  std::filesystem::remove_all(folder);
  if (result.failed || result.restartWait == 0) {
    std::fprintf(stderr, "model %d: the upgrade did not complete\n", model);
    return false;
  }
  std::printf("model %3d  %7.3f s measured  %7.3f s on the line  ratio %.4f\n", model, seconds,
              bound, seconds / bound);
  return true;
}

}  // namespace

int main() {
  std::printf("1 MiB firmware image at %d baud\n", kBaud);
  const bool ok = Measure(121, "PX-91") && Measure(134, "PX-47");
  return ok ? 0 : 1;
}
