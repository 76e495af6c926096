#include "cli/BoxBoard.h"

#include <algorithm>

namespace {

constexpr int kBarWidth = 20;

}  // namespace

class BoxBoard::Line : public StatusStrip {
 public:
  Line(BoxBoard& board, size_t index) : m_board(board), m_index(index) {}

  void ShowStatusMessage(const std::string& text, int32_t, bool) override {
    if (!text.empty()) {
      m_board.SetText(m_index, text);
    }
  }
  // The window's reset of its bar (one step, nothing done) ends the transfer's percentage.
  void SetProgress(int32_t total, int32_t position) override {
    const int percent = total <= 1 || position <= 0
                            ? -1
                            : static_cast<int>(std::min<int64_t>(position, total) * 100 / total);
    std::lock_guard lock(m_board.m_mutex);
    if (m_board.m_percents[m_index] != percent) {
      m_board.m_percents[m_index] = percent;
      m_board.Redraw();
    }
  }
  void FlashActivity(bool) override {}
  void ShowWarningSign(bool) override {}

 private:
  BoxBoard& m_board;
  size_t m_index;
};

BoxBoard::BoxBoard(std::ostream& out, bool terminal, const std::vector<std::string>& ports)
    : m_out(out),
      m_terminal(terminal),
      m_ports(ports),
      m_texts(ports.size()),
      m_percents(ports.size(), -1) {
  for (const auto& port : ports) {
    m_portWidth = std::max(m_portWidth, port.size());
  }
  for (size_t k = 0; k < ports.size(); ++k) {
    m_lines.push_back(std::make_unique<Line>(*this, k));
  }
}

BoxBoard::~BoxBoard() = default;

StatusStrip& BoxBoard::Strip(size_t index) {
  return *m_lines.at(index);
}

void BoxBoard::SetText(size_t index, const std::string& text) {
  std::lock_guard lock(m_mutex);
  if (m_texts.at(index) != text) {
    m_texts[index] = text;
    Redraw();
  }
}

// Every line is drawn again: the cursor goes back up over the board, and each line is
// cleared before it is written, so a shorter text leaves nothing of a longer one.
void BoxBoard::Redraw() {
  if (!m_terminal) {
    return;
  }
  if (m_drawn) {
    m_out << "\x1b[" << m_ports.size() << 'A';
  }
  for (size_t k = 0; k < m_ports.size(); ++k) {
    std::string line = m_ports[k] + std::string(m_portWidth - m_ports[k].size() + 2, ' ');
    if (m_percents[k] >= 0) {
      const auto filled = static_cast<size_t>(m_percents[k] * kBarWidth / 100);
      line += "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " +
              std::to_string(m_percents[k]) + "%  ";
    }
    m_out << "\r\x1b[K" << line << m_texts[k] << '\n';
  }
  m_out << std::flush;
  m_drawn = true;
}
