#include "sim/BoxModel.h"

#include <algorithm>
#include <cstdio>

#include "link/Identify.h"

BoxModel::BoxModel(SimOptions options, Clock& clock)
    : m_options(std::move(options)),
      m_clock(clock),
      m_payload(kMaxPayload),
      m_reader(FrameReceiver::Accept::Requests, m_payload.data(), m_payload.size()) {
  if (!m_options.transcriptPath.empty()) {
    m_transcript.open(m_options.transcriptPath, std::ios::trunc);
  }
}

std::vector<uint8_t> BoxModel::Receive(const uint8_t* data, size_t n) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < n; ++i) {
    if (m_reader.Feed(data[i]) && m_reader.Ok()) {
      OnRequest(out);
    }
  }
  return out;
}

void BoxModel::OnRequest(std::vector<uint8_t>& out) {
  const uint8_t code = m_reader.Status();
  const std::vector<uint8_t> payload(m_payload.begin(), m_payload.begin() + m_reader.Length());
  Record(code, payload);
  ++m_nRequests;
  if (m_bUnplugged || (m_options.silentAfter >= 0 && m_nRequests > m_options.silentAfter)) {
    return;
  }
  const std::optional<Reply> reply = Answer(code, payload);
  if (!reply) {
    return;
  }
  if (m_options.echo) {
    const auto echoed = EncodeFrame(code, payload);
    out.insert(out.end(), echoed.begin(), echoed.end());
  }
  out.insert(out.end(), m_options.noise.begin(), m_options.noise.end());
  const auto frame = EncodeFrame(reply->status, reply->payload);
  out.insert(out.end(), frame.begin(), frame.end());
}

std::optional<BoxModel::Reply> BoxModel::Answer(uint8_t code, const std::vector<uint8_t>&) {
  if (m_options.refusedCodes.count(code)) {
    return Reply{kStatusRefused, {}};
  }
  switch (code) {
    case kCmdIdentify: {
      std::vector<uint8_t> reply = {m_options.modelCode, m_options.firmwareVersion, 0,
                                    m_options.hardwareVersion};
      reply.resize(static_cast<size_t>(std::clamp(m_options.identifyLength, 2, 4)));
      return Reply{kStatusAccepted, reply};
    }
    default:
      return Reply{kStatusRefused, {}};
  }
}

void BoxModel::Record(uint8_t code, const std::vector<uint8_t>& payload) {
  if (!m_transcript.is_open()) {
    return;
  }
  char hex[4];
  std::snprintf(hex, sizeof hex, "%02X", code);
  m_transcript << hex;
  for (uint8_t b : payload) {
    std::snprintf(hex, sizeof hex, " %02X", b);
    m_transcript << hex;
  }
  m_transcript << '\n' << std::flush;
}
