#include "service/LogoUpload.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "platform/Utf8Path.h"
#include "service/PieceTransfer.h"
#include "service/TransferScope.h"

namespace {

constexpr uint8_t kShellModel = 121;
constexpr const char* kRemoteLogo = "/mnt/logo.dg1";

std::optional<std::vector<uint8_t>> ReadWholeFile(
    const std::optional<std::filesystem::path>& path) {
  if (!path) {
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

bool UploadThroughShell(const LogoStep& step) {
  RunShellCommand(step.link, "cp /PX-91/current16.cfg /PX-91/default16.cfg");
  RunShellCommand(step.link, "mount /dev/mmcblk0p1 /mnt");
  const auto path = LogoFilePath(step.logosFolder, step.logoName);
  const bool written =
      PutBoxFile(step.link, path ? PathToUtf8(*path) : std::string(), kRemoteLogo, step.host);
  RunShellCommand(step.link, "umount /mnt");
  RunShellCommand(step.link, "sync");
  step.link.SendCommand(kCmdRestart, nullptr, 0, kRestartTimeoutMs);
  return written;
}

bool UploadIntoArea(const LogoStep& step) {
  step.link.SendCommand(kCmdLogoPrelude, nullptr, 0, kLogoPreludeTimeoutMs);
  const auto logo = ReadWholeFile(LogoFilePath(step.logosFolder, step.logoName));
  if (!logo) {
    return false;
  }
  if (logo->size() >= kAreaLogoLimit) {
    step.strip.ShowStatusMessage(kLogoTooLargeText, kLogoTooLargeMs, false);
    return false;
  }
  const uint16_t area = AreaNumber(AreaPurpose::Logo, step.modelCode, step.notices);
  if (!SelectArea(step.link, area)) {
    return false;
  }
  TransferScope scope(step.link, step.host);
  const PiecesSent sent =
      SendInPieces(logo->data(), logo->size(), kAreaDataMax, step.host,
                   [&](size_t, const uint8_t* piece, size_t n) {
                     return WriteAreaData(step.link, piece, static_cast<uint16_t>(n));
                   });
  return sent.ok && CommitArea(step.link);
}

}  // namespace

std::optional<std::filesystem::path> LogoFilePath(const std::string& logosFolder,
                                                  const std::string& logoName) {
  if (logoName.empty() || logoName == "." || logoName.find('/') != std::string::npos ||
      logoName.find('\\') != std::string::npos || logoName.find("..") != std::string::npos) {
    return std::nullopt;
  }
  const std::filesystem::path path = PathFromUtf8(logosFolder) / PathFromUtf8(logoName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
    return std::nullopt;
  }
  return path;
}

bool UploadLogo(const LogoStep& step) {
  return step.modelCode == kShellModel ? UploadThroughShell(step) : UploadIntoArea(step);
}

bool PutBoxFile(CXmit& link, const std::string& localPath, const std::string& remoteName,
                TransferHost& host) {
  if (!OpenBoxFileWrite(link, remoteName)) {
    return false;
  }
  const auto bytes = ReadWholeFile(
      localPath.empty() ? std::nullopt : std::optional<std::filesystem::path>(localPath));
  bool ok = false;
  if (bytes && !bytes->empty()) {
    TransferScope scope(link, host);
    ok = SendInPieces(bytes->data(), bytes->size(), kFileAppendMax, host,
                      [&](size_t, const uint8_t* piece, size_t n) {
                        std::vector<uint8_t> payload;
                        payload.reserve(n + 1);
                        payload.push_back(kFileAppend);
                        payload.insert(payload.end(), piece, piece + n);
                        link.m_bTransferLamp = true;
                        return link.SendCommand(kCmdBoxFile, payload.data(), payload.size(),
                                                kFileAppendTimeoutMs);
                      })
             .ok;
  }
  const uint8_t close = kFileClose;
  link.SendCommand(kCmdBoxFile, &close, 1, kFileCloseTimeoutMs);
  return ok;
}
