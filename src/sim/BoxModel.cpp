/*
 * Simulates a box on the far end of a serial line. Receive feeds incoming bytes to a frame reader,
 * and each complete, valid request is recorded, counted, and answered by a handler chosen by its
 * command code. State persists across requests: the configuration record, file storage and areas,
 * firmware and hardware versions that take effect at the next restart, and a clock offset. Options
 * can make the box refuse codes or numbered requests, go silent, echo requests, or add noise
 * before replies.
 */
#include "sim/BoxModel.h"

#include <algorithm>
#include <cstdio>

#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/ModelTable.h"
#include "link/Notices.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"

namespace {

// The box never shows anything; area look-ups for unknown models simply fall through.
class NoNotices : public Notices {
 public:
  void MessageBox(const std::string&, const std::string&) override {}
  void Beep(int, int) override {}
};

constexpr size_t kImageHeaderBytes = 16;

// A model that takes its whole hardware image gets no version byte after it, so it reads the
// release from the image's header (the 16 bytes the other models are not sent): the family name,
// "_" and the two-digit release, as the image file is named, e.g. "FWKIT-C_04". None when the
// header does not hold one; the box then keeps the version it had.
std::optional<uint8_t> HardwareImageRelease(const std::vector<uint8_t>& image) {
  // When the image is shorter than the header, the search runs to its end.
  const auto headerEnd =
      image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), kImageHeaderBytes));
  const auto mark = std::find(image.begin(), headerEnd, '_');
  // The underscore needs two more bytes inside the header; with it at index 7 of 16 bytes there
  // are 9 left, so the digits at 8 and 9 are read.
  if (mark == headerEnd || headerEnd - mark < 3) {
    return std::nullopt;
  }
  const auto isDigit = [](uint8_t c) { return c >= '0' && c <= '9'; };
  if (!isDigit(mark[1]) || !isDigit(mark[2])) {
    return std::nullopt;
  }
  return static_cast<uint8_t>((mark[1] - '0') * 10 + (mark[2] - '0'));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
  // Little-endian: bytes 0x34, 0x12 give 0x1234. The caller must ensure both bytes exist.
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// A narrow text from its bytes up to the terminating zero.
std::string NarrowText(const std::vector<uint8_t>& b, size_t from) {
  std::string text;
  // Without a zero, the text runs to the end of the bytes.
  for (size_t i = from; i < b.size() && b[i] != 0; ++i) {
    text += static_cast<char>(b[i]);
  }
  return text;
}

// The firmware container of the area models: "PFZJ", size, image, byte sum.
bool IsCompleteContainer(const std::vector<uint8_t>& data) {
  // Layout: 4 magic bytes, a 4-byte little-endian size at 4, the image from 8, then its 4-byte
  // sum, so a 3-byte image makes a 15-byte container.
  if (data.size() < 12 || data[0] != 'P' || data[1] != 'F' || data[2] != 'Z' || data[3] != 'J') {
    return false;
  }
  const uint32_t size = Le32(data, 4);
  if (data.size() != size + 12u) {
    return false;
  }
  uint32_t sum = 0;
  // The sum wraps at 32 bits, as does the stored one.
  for (size_t i = 8; i < 8 + size; ++i) {
    sum += data[i];
  }
  return sum == Le32(data, 8 + size);
}

}  // namespace

BoxModel::BoxModel(SimOptions options, Clock& clock)
    : m_options(std::move(options)),
      m_clock(clock),
      m_payload(kMaxPayload),
      m_reader(FrameReceiver::Accept::Requests, m_payload.data(), m_payload.size()),
      m_config(EncodeConfigRecord(FactoryConfig(m_options.modelCode), m_options.modelCode)) {
  for (const uint8_t code : m_options.refusedCodes) {
    SetRefusing(code, true);
  }
  if (!m_options.transcriptPath.empty()) {
    m_transcript.open(m_options.transcriptPath, std::ios::trunc);
  }
  m_status.fileNames = m_options.fileNames.value_or(
      std::vector<std::string>{"CONCERT.TS", "NEWS_1900.TS", "DEMO.TS"});
  m_status.hasFileList = HasSchedulePart(m_options.modelCode);
}

std::vector<uint8_t> BoxModel::Receive(const uint8_t* data, size_t n) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < n; ++i) {
    // Feed reports true when a frame has ended; frames that fail their check are dropped without a
    // reply, and several frames in one call give their replies one after another.
    if (m_reader.Feed(data[i]) && m_reader.Ok()) {
      OnRequest(out);
    }
  }
  return out;
}

bool BoxModel::Silent() {
  // A negative silentAfter never silences. The count includes the current request, so silentAfter
  // 2 answers the first two requests and drops the third and later ones.
  return m_unplugged || (m_options.silentAfter >= 0 && m_requests > m_options.silentAfter) ||
         m_clock.NowMs() < m_silentUntilMs;
}

void BoxModel::OnRequest(std::vector<uint8_t>& out) {
  const uint8_t code = m_reader.Status();
  const Bytes payload(m_payload.begin(), m_payload.begin() + m_reader.Length());
  Record(code, payload);
  // Silent requests are still recorded and counted.
  ++m_requests;
  if (Silent()) {
    return;
  }
  // refusedRequests holds 1-based request numbers; a listed request is refused before Answer runs,
  // so its command has no effect.
  const std::optional<Reply> reply = m_options.refusedRequests.count(m_requests) > 0
                                         ? Reply{kStatusRefused, {}}
                                         : Answer(code, payload);
  if (!reply) {
    return;
  }
  // Echo, then noise, then the reply: the other side must skip both before reaching the reply
  // frame.
  if (m_options.echo) {
    const auto echoed = EncodeFrame(code, payload);
    out.insert(out.end(), echoed.begin(), echoed.end());
  }
  out.insert(out.end(), m_options.noise.begin(), m_options.noise.end());
  const auto frame = EncodeFrame(reply->status, reply->payload);
  out.insert(out.end(), frame.begin(), frame.end());
}

std::optional<BoxModel::Reply> BoxModel::Answer(uint8_t code, const Bytes& payload) {
  const Reply accepted{kStatusAccepted, {}};
  // Refusal is looked up by the code's upper four bits, before any handler runs.
  if (m_refused[code >> 4]) {
    return Reply{kStatusRefused, {}};
  }
  switch (code) {
    case kCmdIdentify:
      return Identify();
    case kCmdRestart:
      return Restart();
    case kCmdPlayerAction:
      return PlayerAction(payload);
    case kCmdReadStatus:
      return Reply{kStatusAccepted, BuildStatusRecord(m_options.modelCode, m_status, BoxTime())};
    case kCmdWriteConfig:
      return WriteConfig(payload);
    case kCmdReadConfig:
      return Reply{kStatusAccepted, m_config};
    case kCmdShell:
      return Shell(payload);
    case kCmdLogoPrelude:
      return accepted;
    case kCmdBoxFile:
      return BoxFile(payload);
    case kCmdArea:
      return Area(payload);
    case kCmdBlockFirmware:
      return BlockFirmware(payload);
    case kCmdSetClock:
      return SetClock(payload);
    default:
      return Reply{kStatusRefused, {}};
  }
}

BoxModel::Reply BoxModel::Identify() const {
  Bytes reply = {m_options.modelCode, m_options.firmwareVersion, 0, m_options.hardwareVersion};
  // Bytes are model, firmware release, 0, hardware release, cut to 2..4: identifyLength 3 sends
  // the first three, and 9 sends all four.
  reply.resize(static_cast<size_t>(std::clamp(m_options.identifyLength, 2, 4)));
  return {kStatusAccepted, reply};
}

// The reply goes out first; then the box is away for a while and comes back with what the
// completed transfers gave it.
BoxModel::Reply BoxModel::Restart() {
  m_silentUntilMs = m_clock.NowMs() + m_options.restartSilenceMs;
  if (m_firmwareComplete) {
    // With no nextFirmwareVersion set, the release goes up by one, wrapping from 255 to 0 through
    // the cast.
    m_options.firmwareVersion =
        static_cast<uint8_t>(m_options.nextFirmwareVersion >= 0 ? m_options.nextFirmwareVersion
                                                                : m_options.firmwareVersion + 1);
    m_firmwareComplete = false;
  }
  if (m_newHardwareVersion) {
    m_options.hardwareVersion = *m_newHardwareVersion;
    m_newHardwareVersion.reset();
  }
  // Stored files and the USB state do not survive a restart; the configuration record does.
  m_storage.Reset();
  m_status.usbState = 0;
  return {kStatusAccepted, {}};
}

BoxModel::Reply BoxModel::PlayerAction(const Bytes& payload) {
  // Actions 1, 2 and 3 index this table; place 0 is never reached because action 0 is refused.
  static constexpr uint8_t kStateByAction[] = {0, 2, 1, 0};  // play 2, record 1, stop 0
  if (payload.size() != 1 || payload[0] < 1 || payload[0] > 3) {
    return {kStatusRefused, {}};
  }
  m_status.usbState = kStateByAction[payload[0]];
  return {kStatusAccepted, {}};
}

// A record the box cannot take whole is refused and the old one kept.
BoxModel::Reply BoxModel::WriteConfig(const Bytes& payload) {
  DeviceConfig parsed = FactoryConfig(m_options.modelCode);
  // Decoding into a factory default only checks the record; the accepted bytes are kept exactly as
  // sent.
  if (!DecodeConfigRecord(payload.data(), payload.size(), m_options.modelCode, parsed)) {
    return {kStatusRefused, {}};
  }
  m_config = payload;
  return {kStatusAccepted, {}};
}

BoxModel::Reply BoxModel::Shell(const Bytes& payload) {
  m_shellCommands.push_back(NarrowText(payload, 0));
  return {kStatusAccepted, {}};
}

BoxModel::Reply BoxModel::BoxFile(const Bytes& payload) {
  const Reply accepted{kStatusAccepted, {}};
  const Reply refused{kStatusRefused, {}};
  // An empty payload only counts the call in m_edid.
  if (payload.empty()) {
    ++m_edid;
    return accepted;
  }
  switch (payload[0]) {
    case kFileOpenWrite:
      return m_storage.OpenWrite(NarrowText(payload, 1)) ? accepted : refused;
    case kFileOpenRead: {
      const auto size = m_storage.OpenRead(NarrowText(payload, 1));
      if (!size) {
        return refused;
      }
      const auto s = static_cast<uint32_t>(*size);
      // The file's size goes back as 4 little-endian bytes: 0x00012345 is sent as 45 23 01 00.
      return {kStatusAccepted,
              {static_cast<uint8_t>(s), static_cast<uint8_t>(s >> 8), static_cast<uint8_t>(s >> 16),
               static_cast<uint8_t>(s >> 24)}};
    }
    case kFileClose:
      return m_storage.CloseFile() ? accepted : refused;
    case kFileRead: {
      // A read is the sub-code plus a 16-bit length, no more than kFileReadMax.
      if (payload.size() != 3 || Le16(payload, 1) > kFileReadMax) {
        return refused;
      }
      const auto chunk = m_storage.ReadNext(Le16(payload, 1));
      return chunk ? Reply{kStatusAccepted, *chunk} : refused;
    }
    case kFileAppend:
      // The payload is not empty here, so size minus one cannot wrap.
      if (payload.size() - 1 > static_cast<size_t>(kFileAppendMax)) {
        return refused;
      }
      return m_storage.Append(payload.data() + 1, payload.size() - 1) ? accepted : refused;
    default:
      return refused;
  }
}

BoxModel::Reply BoxModel::Area(const Bytes& payload) {
  const Reply accepted{kStatusAccepted, {}};
  const Reply refused{kStatusRefused, {}};
  // Models whose firmware goes by block command refuse every area request.
  if (payload.empty() ||
      FirmwareTransferOf(m_options.modelCode) == FirmwareTransfer::kBlockCommand) {
    return refused;
  }
  switch (payload[0]) {
    case kAreaSelect:
      if (payload.size() != 3) {
        return refused;
      }
      m_storage.SelectArea(Le16(payload, 1));
      return accepted;
    case kAreaData:
      if (payload.size() - 1 > static_cast<size_t>(kAreaDataMax)) {
        return refused;
      }
      return m_storage.WriteArea(payload.data() + 1, payload.size() - 1) ? accepted : refused;
    case kAreaCommit: {
      const auto area = m_storage.CommitArea();
      if (!area) {
        return refused;
      }
      OnAreaCommitted(*area);
      return accepted;
    }
    default:
      return refused;
  }
}

void BoxModel::OnAreaCommitted(uint16_t area) {
  NoNotices quiet;
  const uint8_t model = m_options.modelCode;
  const auto& data = m_storage.areas[area];
  if (area == AreaNumber(AreaPurpose::Firmware, model, quiet)) {
    // A bare-image model counts any non-empty firmware area as complete; the others need a whole,
    // correctly summed container.
    m_firmwareComplete = FirmwareTransferOf(model) == FirmwareTransfer::kAreaBareImage
                             ? !data.empty()
                             : IsCompleteContainer(data);
  } else if (area == AreaNumber(AreaPurpose::HardwareVersion, model, quiet) && data.size() == 1) {
    // Exactly one byte becomes the hardware release at the next restart.
    m_newHardwareVersion = data[0];
  } else if (HardwareImageStepOf(model) == HardwareImageStep::kWholeImage &&
             area == HardwareImageArea(model)) {
    // A header without a readable release leaves the hardware release as it was.
    if (const auto release = HardwareImageRelease(data)) {
      m_newHardwareVersion = *release;
    }
  }
}

BoxModel::Reply BoxModel::BlockFirmware(const Bytes& payload) {
  const Reply accepted{kStatusAccepted, {}};
  const Reply refused{kStatusRefused, {}};
  if (payload.empty() ||
      FirmwareTransferOf(m_options.modelCode) != FirmwareTransfer::kBlockCommand) {
    return refused;
  }
  switch (payload[0]) {
    case kFirmwareBegin:
      m_blockFirmware.clear();
      return accepted;
    case kFirmwareBlock: {
      if (payload.size() < 4 || payload.size() - 4 > static_cast<size_t>(kFirmwareBlockMax)) {
        return refused;
      }
      const size_t offset =
          static_cast<size_t>(payload[1]) << 16 | static_cast<size_t>(payload[2]) << 8 | payload[3];
      if (offset != m_blockFirmware.size()) {
        return refused;  // blocks arrive in order, without gaps
      }
      m_blockFirmware.insert(m_blockFirmware.end(), payload.begin() + 4, payload.end());
      return accepted;
    }
    case kFirmwareFinish:
      // Finishing with no blocks is refused and marks no firmware for the restart.
      m_firmwareComplete = !m_blockFirmware.empty();
      return m_firmwareComplete ? accepted : refused;
    default:
      return refused;
  }
}

BoxModel::Reply BoxModel::SetClock(const Bytes& payload) {
  if (payload.size() != 8) {
    return {kStatusRefused, {}};
  }
  std::tm set{};
  // Byte 0 is not read here; the year is little-endian at 1 and 2, the month 1..12 at 3, then day,
  // hour, minute and second.
  set.tm_year = Le16(payload, 1) - 1900;
  set.tm_mon = payload[3] - 1;
  set.tm_mday = payload[4];
  set.tm_hour = payload[5];
  set.tm_min = payload[6];
  set.tm_sec = payload[7];
  // -1 lets mktime decide whether summer time applies.
  set.tm_isdst = -1;
  const time_t when = mktime(&set);
  if (when == static_cast<time_t>(-1)) {
    return {kStatusRefused, {}};
  }
  // Only the offset from the host's clock is kept, so the box's clock runs on with the host's.
  m_clockOffset = when - time(nullptr);
  return {kStatusAccepted, {}};
}

std::tm BoxModel::BoxTime() const {
  const time_t now = time(nullptr) + m_clockOffset;
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void BoxModel::Record(uint8_t code, const Bytes& payload) {
  if (!m_transcript.is_open()) {
    return;
  }
  char hex[4];
  // hex holds " XX" and its terminator. Each request becomes one line of two-digit upper-case hex,
  // flushed so the transcript can be read while the box runs.
  std::snprintf(hex, sizeof hex, "%02X", code);
  m_transcript << hex;
  for (uint8_t b : payload) {
    std::snprintf(hex, sizeof hex, " %02X", b);
    m_transcript << hex;
  }
  m_transcript << '\n' << std::flush;
}
