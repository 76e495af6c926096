/*
 * Tests BoxBoard, which keeps one line per port on a stream and redraws every line whenever one
 * changes. After the first drawing, each redraw moves the cursor up by the number of ports with
 * ESC[nA. Each line then starts with a carriage return and ESC[K, followed by the port padded to
 * the longest one. Off a terminal nothing is written, and updates from several threads must each
 * give a whole block.
 */
#include "cli/BoxBoard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace {

TEST(BoxBoardTest, OneLinePerBoxRedrawnInPlace) {
  std::ostringstream out;
  BoxBoard board(out, true, {"/dev/a", "/dev/bb"});
  board.SetText(0, "working");
  EXPECT_EQ(out.str(), "\r\x1b[K/dev/a   working\n\r\x1b[K/dev/bb  \n");
  out.str("");
  // A total of 200 with 100 done draws a 20-character bar, half filled, and 50%.
  board.Strip(1).SetProgress(200, 100);
  EXPECT_EQ(out.str(),
            "\x1b[2A\r\x1b[K/dev/a   working\n"
            "\r\x1b[K/dev/bb  [##########          ] 50%  \n");
  out.str("");
  board.Strip(1).SetProgress(200, 101);  // still 50%: nothing to draw
  EXPECT_EQ(out.str(), "");
  board.Strip(1).ShowStatusMessage("Rebooting...", 0, false);
  board.Strip(1).SetProgress(1, 0);  // the window's reset of its bar ends the percentage
  EXPECT_EQ(out.str(),
            "\x1b[2A\r\x1b[K/dev/a   working\n"
            "\r\x1b[K/dev/bb  [##########          ] 50%  Rebooting...\n"
            "\x1b[2A\r\x1b[K/dev/a   working\n"
            "\r\x1b[K/dev/bb  Rebooting...\n");
}

TEST(BoxBoardTest, OffATerminalNothingIsDrawn) {
  std::ostringstream out;
  BoxBoard board(out, false, {"/dev/a"});
  board.SetText(0, "working");
  board.Strip(0).SetProgress(10, 5);
  EXPECT_EQ(out.str(), "");
}

// Boxes report from threads of their own; every redraw is whole, never torn by another.
TEST(BoxBoardTest, BoxesReportingAtOnceNeverTearALine) {
  std::ostringstream out;
  BoxBoard board(out, true, {"p0", "p1", "p2", "p3"});
  {
    // The jthreads join when this scope ends, so all drawing is finished before the output is
    // read.
    std::vector<std::jthread> boxes;
    for (size_t k = 0; k < 4; ++k) {
      boxes.emplace_back([&board, k] {
        for (int32_t done = 1; done <= 1000; ++done) {
          board.Strip(k).SetProgress(1000, done);
        }
        board.SetText(k, "ok");
      });
    }
  }
  const std::string text = out.str();
  const std::string redraw = "\x1b[4A";
  size_t blocks = 0;
  // Each block, from one cursor-up to the next, must hold exactly four newlines, one per port; a
  // redraw interleaved with another would give a different count.
  for (size_t at = text.find(redraw); at != std::string::npos; at = text.find(redraw, at + 1)) {
    const size_t next = text.find(redraw, at + 1);
    const std::string block = text.substr(at, next == std::string::npos ? next : next - at);
    EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 4) << block;
    ++blocks;
  }
  EXPECT_GT(blocks, 0u);
  const std::string done = "  [####################] 100%  ok\n";
  EXPECT_TRUE(text.ends_with("\r\x1b[Kp0" + done + "\r\x1b[Kp1" + done + "\r\x1b[Kp2" + done +
                             "\r\x1b[Kp3" + done))
      << text.substr(text.size() - 200);
}

}  // namespace
