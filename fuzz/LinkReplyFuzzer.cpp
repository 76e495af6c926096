// The reply path of the link: the box's answers to one transaction come from the input, through
// the tests' in-memory port and fake clock, so a silent box costs no real time.
//
// Input: byte 0 picks the exchange, bytes 1-2 (high first) give the length of the answer to the
// first request, which follows; the rest answers the repeated request. The whole input is also
// fed to a request receiver (the simulated box's side) with a buffer of byte 0's size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/Identify.h"
#include "link/ModelTable.h"
#include "record/ConfigExchange.h"
#include "record/DeviceConfig.h"
#include "support/ScriptedLink.h"

namespace {

struct Input {
  uint8_t selector = 0;
  std::vector<uint8_t> firstAnswer;
  std::vector<uint8_t> secondAnswer;
};

Input Split(const uint8_t* data, size_t size) {
  Input input;
  if (size < 3) {
    return input;
  }
  input.selector = data[0];
  const size_t wanted = static_cast<size_t>(data[1]) << 8 | data[2];
  const uint8_t* answers = data + 3;
  const size_t available = size - 3;
  const size_t first = wanted < available ? wanted : available;
  input.firstAnswer.assign(answers, answers + first);
  input.secondAnswer.assign(answers + first, answers + available);
  return input;
}

// What every exchange must leave behind, whatever the box sent.
void CheckReply(const CXmit& link, bool accepted) {
  if (accepted) {
    Require(link.m_byReplyStatus == kStatusAccepted, "an accepted transaction has status F");
    Require(link.m_nReplyLen >= 0 && static_cast<size_t>(link.m_nReplyLen) <= CXmit::kReplyCapacity,
            "an accepted reply fits the reply buffer");
  }
}

// One exchange the program makes, with the check of what the caller then reads.
int64_t RunExchange(ScriptedLink& s, uint8_t selector) {
  switch (selector % 4) {
    case 0: {
      BoxIdentity identity;
      if (Identify(s.link, identity)) {
        CheckReply(s.link, true);
        Require(IsKnownModelCode(identity.ModelCode) && identity.FirmwareVersion != 0,
                "an identified box has a known model and a firmware version");
      }
      return kIdentifyTimeoutMs;
    }
    case 1: {
      std::vector<uint8_t> record;
      if (ReadConfigRecord(s.link, record)) {
        CheckReply(s.link, true);
        Require(!record.empty() && record.size() <= kMaxRecordBytes,
                "a configuration record read is 1 to 512 bytes");
      }
      return kReadConfigTimeoutMs;
    }
    case 2:
      // The size is any 32-bit value, -1 included, so the link tells whether the reply came.
      OpenBoxFileRead(s.link, "/mnt/usb/log.txt");
      CheckReply(s.link, !s.link.m_bLinkFailed && s.link.m_byReplyStatus == kStatusAccepted);
      return kFileOpenTimeoutMs;
    default: {
      const uint8_t payload[] = {kFileRead, 0x00, 0x08};
      CheckReply(s.link,
                 s.link.SendCommand(kCmdBoxFile, payload, sizeof payload, kFileReadTimeoutMs));
      return kFileReadTimeoutMs;
    }
  }
}

// The simulated box's receiver: a frame it takes whole never claims more than its buffer.
void FeedRequestReceiver(const uint8_t* data, size_t size) {
  const size_t capacity = size > 0 ? data[0] : 0;
  std::vector<uint8_t> payload(capacity);
  FrameReceiver receiver(FrameReceiver::Accept::Requests, payload.data(), payload.size());
  for (size_t i = 0; i < size; ++i) {
    if (receiver.Feed(data[i]) && receiver.Ok()) {
      Require(receiver.Length() >= 0 && static_cast<size_t>(receiver.Length()) <= capacity,
              "a request taken whole fits the receiver's buffer");
      const uint8_t status = receiver.Status();
      Require(status >= 0x10 && status <= 0xD0, "a request carries a command code");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FeedRequestReceiver(data, size);

  const Input input = Split(data, size);
  ScriptedLink s;
  s.port->Answer(input.firstAnswer);
  s.port->Answer(input.secondAnswer);
  const int64_t start = s.clock.now;
  const int64_t timeoutMs = RunExchange(s, input.selector);
  Require(s.port->requests.size() <= static_cast<size_t>(CXmit::kAttempts),
          "a transaction sends its request at most twice");
  // Bytes arrive without delay here, so only silent reads move the clock: those of each drain's
  // silence, and in each wait at most those up to one past its time-out.
  Require(s.clock.now - start <= (CXmit::kAttempts + 1) * (CXmit::kDrainSilenceMs + 1) +
                                     CXmit::kAttempts * (timeoutMs + 1),
          "a transaction waits no longer than its time-outs");
  return 0;
}
