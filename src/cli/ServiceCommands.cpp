/*
 * Prints the box's status, sets its clock and lists firmware image files. Status polls once
 * through QueryBoxStatus and prints either one JSON object or aligned text lines built by the
 * helpers above it. Clock set works out the clock before connecting, so a badly typed clock fails
 * without a box. Firmware list needs no box and compares each image's digest with the one in its
 * file name.
 */
#include "cli/ServiceCommands.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/BoxStatusQuery.h"
#include "cli/CliOutput.h"
#include "cli/TypedClock.h"
#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/ModelTable.h"
#include "platform/Utf8Path.h"
#include "service/ClockSetting.h"
#include "service/FileListing.h"
#include "service/FirmwareImageFile.h"
#include "service/FirmwareImageName.h"
#include "service/Md5.h"
#include "service/PcClock.h"

namespace {

nlohmann::json ProgramJson(const ProgramStatus& p) {
  return {{"InputPresent", p.InputPresent},
          {"InputLines", p.InputLines},
          {"InputProgressive", p.InputProgressive},
          {"InputRate", p.InputRate},
          {"InputAc3", p.InputAc3},
          {"UsbState", p.UsbState}};
}

std::string InputText(const ProgramStatus& p) {
  if (!p.InputPresent) {
    return "no input";
  }
  // For example, 1080 lines, progressive, rate 60 with AC3 gives "1080P60 AC3"; interlaced input
  // uses a lower-case "i".
  return std::to_string(p.InputLines) + (p.InputProgressive ? "P" : "i") +
         std::to_string(p.InputRate) + (p.InputAc3 ? " AC3" : " PCM");
}

// The form clock set takes, which scripts read from --raw and --json.
std::string RawClockText(const DeviceStatus& s) {
  char text[32];
  // Fields are zero-padded, so year 2024, month 3, day 9 at 7:05:30 gives "2024-03-09 07:05:30".
  // snprintf keeps the write within the 32-byte buffer.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", s.ClockYear, s.ClockMonth,
                s.ClockDay, s.ClockHour, s.ClockMinute, s.ClockSecond);
  return text;
}

// One name a line under the heading: names may hold spaces and underscores, so names joined
// on one line could not be told apart.
std::string FileListText(const DeviceStatus& s) {
  if (!s.FileListPresent) {
    return "files      (no list)\n";
  }
  if (s.FileNames.empty()) {
    return "files      (none)\n";
  }
  std::string text = "files\n";
  for (const std::string& name : s.FileNames) {
    text += "  " + name + "\n";
  }
  return text;
}

}  // namespace

int RunStatusCommand(CliContext& context, bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const uint8_t model = context.identity.ModelCode;
  DeviceStatus status;
  if (!QueryBoxStatus(context, status)) {
    return kExitFailed;
  }
  // Only as many programs as the model has are printed, in both the JSON and the text form.
  const int programs = ProgramCountOf(model);
  if (json) {
    nlohmann::json out = {{"Programs", nlohmann::json::array()},
                          {"AutoMode", status.AutoMode},
                          {"FileListPresent", status.FileListPresent},
                          {"FileNames", status.FileNames},
                          {"Clock", RawClockText(status)}};
    for (int k = 0; k < programs; ++k) {
      out["Programs"].push_back(ProgramJson(status.Programs[k]));
    }
    Out() << out.dump(2) << std::endl;
    return kExitDone;
  }
  // Indexed by UsbState. A value above 2 prints "unknown" instead of reading past the three texts.
  static const char* const kUsb[] = {"idle", "recording", "playing"};
  for (int k = 0; k < programs; ++k) {
    Out() << "program " << char('A' + k) << "  " << InputText(status.Programs[k]) << "\n";
  }
  // The USB state is taken from the first program only.
  const uint8_t usb = status.Programs[0].UsbState;
  Out() << "usb        " << (usb <= 2 ? kUsb[usb] : "unknown") << "\n"
        << "auto       " << AutoModeText(status.AutoMode) << "\n"
        << FileListText(status) << "clock      "
        << (context.raw ? RawClockText(status) : BoxClockText(PolledClock(status))) << std::endl;
  return kExitDone;
}

int RunClockSetCommand(CliContext& context, const std::optional<std::string>& when) {
  std::string fault;
  // With no typed clock, PcLocalTime supplies it. A typed one is parsed here, before Connect, so a
  // bad text exits with the usage code without reaching a box.
  const std::optional<BoxClock> clock = when ? ParseTypedClock(*when, fault) : PcLocalTime();
  if (!clock) {
    PrintError(fault);
    return kExitUsage;
  }
  if (!context.Connect()) {
    return kExitNoBox;
  }
  if (!SetBoxClock(context.link, *clock)) {
    PrintError("the box did not accept the clock");
    return kExitFailed;
  }
  PrintChange(context, "clock set: the box's clock is " + BoxClockText(*clock));
  return kExitDone;
}

int RunFirmwareListCommand(const std::string& folder) {
  // Only entries with the .bin extension are taken. A folder with none of them is reported on
  // stdout and exits with kExitDone.
  const auto names = ListEntriesWithExtension(PathFromUtf8(folder), ".bin");
  if (names.empty()) {
    Out() << "no image files in " << folder << std::endl;
    return kExitDone;
  }
  // Every entry is listed; one that is no regular image file is said on its own line and
  // makes the listing end with exit 2, so that a script notices it.
  int exitCode = kExitDone;
  for (const auto& fileName : names) {
    const WholeFileRead read = ReadImageFile(PathFromUtf8(folder) / PathFromUtf8(fileName));
    const std::string problem = ImageReadProblem(fileName, read);
    if (!problem.empty()) {
      PrintError(problem);
      exitCode = kExitUsage;
      continue;
    }
    // The digest in the name is upper-cased before the exact compare with Md5OfBytes, so its
    // letter case in the file name does not matter.
    const FirmwareImageName name = ParseFirmwareImageName(fileName);
    std::string expected = name.digest;
    for (char& c : expected) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    Out() << fileName << "  family " << name.family << "  release " << name.release << "  digest "
          << (Md5OfBytes(read.bytes) == expected ? "ok" : "MISMATCH") << std::endl;
  }
  return exitCode;
}
