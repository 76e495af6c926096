#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

constexpr std::chrono::steady_clock::duration kPortAttemptPeriod = std::chrono::seconds(1);

// Runs attempt at once, then whenever the system reports a port that may have appeared (the
// folders of explicitPorts, or the system's serial ports when none are given) and at least
// once a period, until it returns true or limit has passed; a last attempt is made at the
// limit. True when an attempt succeeded.
bool AttemptUntil(const std::vector<std::string>& explicitPorts,
                  std::chrono::steady_clock::duration limit, const std::function<bool()>& attempt,
                  std::chrono::steady_clock::duration period = kPortAttemptPeriod);
