// The keyboard on the settings page: each service button and LOAD/SAVE answers to Alt and a
// letter of its own, no two controls of the page share a letter, in any language, and Tab
// goes row by row.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/control.h>
#include <wx/frame.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "lang/Labels.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/CSetting.h"
#include "service/DialogUnits.h"
#include "support/RecordingStatusStrip.h"

namespace {

constexpr int kServiceButtons[] = {1071, 1070, 1135, 1136, 1073, 1074};

// The letter after a single "&" of a caption, in upper case; none without one.
std::optional<char> Mnemonic(const wxString& caption) {
  const std::string text = caption.utf8_string();
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '&') {
      if (text[i + 1] != '&') {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
      }
      ++i;
    }
  }
  return std::nullopt;
}

// Every mnemonic below window with the id of its control; a second owner of a letter fails.
void CollectMnemonics(const wxWindow& window, std::map<char, int>& owners) {
  for (const wxWindow* child : window.GetChildren()) {
    if (const auto* control = dynamic_cast<const wxControl*>(child)) {
      if (const auto letter = Mnemonic(control->GetLabel())) {
        const auto [at, added] = owners.emplace(*letter, control->GetId());
        if (!added) {
          ADD_FAILURE() << "controls " << at->second << " and " << control->GetId() << " share Alt+"
                        << *letter;
        }
      }
    }
    CollectMnemonics(*child, owners);
  }
}

class PageMnemonicTest : public testing::TestWithParam<int> {
 protected:
  PageMnemonicTest() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "mnemonics");
    m_frame->SetFont(DialogFont(m_frame));
    const PageSetup setup{{true, true}, GetParam(), "."};
    m_page = new CSetting(m_frame, m_link, m_identity, m_notices, m_strip, setup);
  }
  ~PageMnemonicTest() override { m_frame->Destroy(); }

  CXmit m_link;
  BoxIdentity m_identity;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
  wxFrame* m_frame;
  CSetting* m_page;
};

TEST_P(PageMnemonicTest, ServiceButtonsHaveLettersNoOtherControlShares) {
  std::map<char, int> owners;
  CollectMnemonics(*m_page, owners);
  for (const int id : kServiceButtons) {
    const auto* button = dynamic_cast<const wxButton*>(m_page->FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    const auto letter = Mnemonic(button->GetLabel());
    ASSERT_TRUE(letter.has_value()) << "button " << id << " has no mnemonic";
    EXPECT_EQ(owners.at(*letter), id);
  }
}

// Tab visits the page's controls as they are read: row by row, and left to right within a
// row. Controls of a row stand within a few dialog units of each other.
TEST_P(PageMnemonicTest, TabGoesRowByRowLeftToRight) {
  const int rowTolerance = m_page->ConvertDialogToPixels(wxSize(0, 6)).y;
  const wxWindow* previous = nullptr;
  for (const wxWindow* child : m_page->GetChildren()) {
    if (!child->AcceptsFocus()) {
      continue;
    }
    if (previous != nullptr) {
      const wxPoint before = previous->GetPosition();
      const wxPoint at = child->GetPosition();
      SCOPED_TRACE(std::to_string(previous->GetId()) + " then " + std::to_string(child->GetId()));
      const bool sameRow = std::abs(at.y - before.y) <= rowTolerance;
      EXPECT_TRUE(sameRow ? at.x > before.x : at.y > before.y)
          << "(" << before.x << "," << before.y << ") then (" << at.x << "," << at.y << ")";
    }
    previous = child;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PageMnemonicTest, testing::Range(0, kLanguageCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Language" + std::to_string(info.param);
                         });

}  // namespace
