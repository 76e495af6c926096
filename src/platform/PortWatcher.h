#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Learns from the system that a serial port may have appeared, so that a program waiting for
// its box tries its ports at once instead of at its next timed attempt. The notice carries
// no port: the attempt it starts tries every candidate under the usual rules, and the timed
// attempt stays for whatever the system does not report.
class PortWatcher {
 public:
  virtual ~PortWatcher() = default;
};

// Starts watching: with explicitPorts, the folders holding them for one of those names
// appearing (a device node, or a link to a pseudo-terminal) or getting new permissions; with
// none, the system's serial ports. onPortAppeared runs on the watcher's own thread, never
// after the watcher is destroyed. Null when the system offers nothing to watch.
std::unique_ptr<PortWatcher> WatchForPorts(const std::vector<std::string>& explicitPorts,
                                           std::function<void()> onPortAppeared);
