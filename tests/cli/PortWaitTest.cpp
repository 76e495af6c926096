// The wait for a box to appear: woken by the port watcher, not only by its timed attempts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "cli/PortWait.h"
#include "support/TempFolder.h"

namespace {

// The timed attempts are held back (a period far past the limit), so only the watcher's
// report of the new port can bring the attempt that finds it before the limit.
TEST(PortWaitTest, APortMadeAfterTheFirstFailedAttemptIsTriedWithoutATimedAttempt) {
  constexpr auto kLimit = std::chrono::seconds(30);
  constexpr auto kHeldBack = std::chrono::hours(1);
  TempFolder folder;
  const std::filesystem::path port = folder.Path() / "box";
  std::vector<bool> attempts;
  const auto start = std::chrono::steady_clock::now();
  const bool found = AttemptUntil(
      {port.string()}, kLimit,
      [&] {
        attempts.push_back(std::filesystem::is_symlink(port));
        if (attempts.size() == 1) {
          std::filesystem::create_symlink("/dev/null", port);
        }
        return attempts.back();
      },
      kHeldBack);
  EXPECT_TRUE(found);
  EXPECT_EQ(attempts, (std::vector<bool>{false, true}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kLimit);
}

}  // namespace
