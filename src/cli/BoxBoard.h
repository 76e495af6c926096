#pragma once

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "link/StatusStrip.h"

// The progress of several boxes served at once, one line per box, redrawn in place on a
// terminal. Every box's strip reports from its own thread; the board draws under one lock,
// so lines never tear. Off a terminal it draws nothing: the report that follows says it all.
class BoxBoard {
 public:
  BoxBoard(std::ostream& out, bool terminal, const std::vector<std::string>& ports);
  ~BoxBoard();

  // The strip of the box on ports[index].
  StatusStrip& Strip(size_t index);
  // Replaces the text of a box's line, e.g. with its outcome once it is done.
  void SetText(size_t index, const std::string& text);

 private:
  class Line;
  void Redraw();

  std::ostream& m_out;
  bool m_terminal;
  bool m_drawn = false;
  std::mutex m_mutex;
  std::vector<std::string> m_ports;
  std::vector<std::string> m_texts;
  std::vector<int> m_percents;  // -1: no transfer under way
  size_t m_portWidth = 0;
  std::vector<std::unique_ptr<Line>> m_lines;
};
