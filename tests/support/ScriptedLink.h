#pragma once

#include <memory>

#include "link/CXmit.h"
#include "support/FakeClock.h"
#include "support/RecordingStatusStrip.h"
#include "support/ScriptedPort.h"

// A link on an in-memory port with a fake clock; the port stays reachable for scripting.
struct ScriptedLink {
  ScriptedLink() {
    auto owned = std::make_unique<ScriptedPort>(clock);
    port = owned.get();
    link.AttachPort(std::move(owned));
    link.SetStatusStrip(&strip);
  }

  FakeClock clock;
  CXmit link{clock};
  ScriptedPort* port;
  RecordingStatusStrip strip;
};
