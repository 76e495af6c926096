/*
 * Test fixture that puts a settings page against a simulated box of a chosen model. Connect builds
 * the box with a transcript file in a temporary folder and plugs it into the link through an
 * in-memory port. It then identifies the box and builds, initialises and starts the
 * SettingsSession. Tests drive the page with Type and Tick and read what the box received through
 * Requests and NewCodes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlBoard.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/SettingsSession.h"
#include "support/FakeClock.h"
#include "support/RecordingStatusStrip.h"
#include "support/SimPort.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

// The page's rules against a simulated box on an in-memory line; every request the box
// receives is counted by its code.
class PageOnSim : public testing::Test {
 protected:
  // Each call replaces the box and the page. setup is taken by value so that startFolder can point
  // at this fixture's folder.
  void Connect(uint8_t model, PageSetup setup = {}) {
    SimOptions options;
    options.modelCode = model;
    options.transcriptPath = (m_folder.Path() / "t.txt").string();
    m_box = std::make_unique<BoxModel>(options, m_clock);  // starts a new transcript
    m_taken = 0;
    m_link.AttachPort(std::make_unique<SimPort>(*m_box, m_clock));
    m_link.SetStatusStrip(&m_strip);
    ASSERT_TRUE(Identify(m_link, m_identity));
    setup.startFolder = m_folder.Path().string();
    m_page =
        std::make_unique<SettingsSession>(m_board, m_link, m_identity, m_notices, m_strip, setup);
    m_page->InitPageState();
    ASSERT_TRUE(m_page->StartSettingsPage());
    m_seen = m_box->RequestCount();
    m_codes.clear();
  }
  std::vector<std::string> Requests() { return ReadTranscript(m_folder.Path() / "t.txt"); }
  // Codes received since the last call.
  std::vector<std::string> NewCodes() {
    const auto lines = Requests();
    std::vector<std::string> codes;
    // m_taken counts the transcript lines earlier calls already returned. Each line's first two
    // characters are its request code.
    for (size_t k = m_taken; k < lines.size(); ++k) {
      codes.push_back(lines[k].substr(0, 2));
    }
    m_taken = lines.size();
    return codes;
  }
  void Tick(int times = 1) {
    for (int k = 0; k < times; ++k) {
      m_page->OnSettingsTimer(SettingsSession::kPageTimer);
    }
  }
  void Type(int id, const std::string& text) {
    m_board.SetText(id, text);
    m_page->OnTextChange(id);
  }

  // Declaration order matters here. m_clock comes before m_link, which is built from it. m_page
  // comes last, so it is destroyed before the board, link and notices it was given.
  TempFolder m_folder;
  FakeClock m_clock;
  std::unique_ptr<BoxModel> m_box;
  CXmit m_link{m_clock};
  BoxIdentity m_identity;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
  ControlBoard m_board;
  std::unique_ptr<SettingsSession> m_page;
  int m_seen = 0;
  size_t m_taken = 0;
  std::vector<std::string> m_codes;
};

using Codes = std::vector<std::string>;
