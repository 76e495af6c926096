// What the strip says about the page's writes: a write the box did not confirm is named and
// stays up until a later write is confirmed; a confirmed write is said briefly.
#include <wx/slider.h>

#include <functional>

#include "PageOnBox.h"
#include "page/PageControlIds.h"

namespace {

constexpr int kLcnEdit = 1026;
constexpr uint8_t kWriteCommand = 0x50;

class PageWriteOutcomeTest : public PageOnBox {
 protected:
  const RecordingStatusStrip::Message& LastMessage() const {
    EXPECT_FALSE(m_strip.messages.empty());
    static const RecordingStatusStrip::Message none{"(none)", 0, false};
    return m_strip.messages.empty() ? none : m_strip.messages.back();
  }
  void ReleaseTrackBar(int level) {
    auto& bar = dynamic_cast<wxSlider&>(Control(kTrackBar));
    bar.SetValue(level);
    wxScrollEvent released(wxEVT_SCROLL_THUMBRELEASE, kTrackBar, level);
    bar.ProcessWindowEvent(released);
  }
  // The final pass the main window makes when the link is lost or the program closes.
  void FinalPass() {
    m_page->SetChangeCountdownForTest(1);
    m_page->OnSettingsTimer(CSetting::kFinalPass);
  }
};

// Each of the page's writes is named when the box does not confirm it, and the warning stays
// up until a later write is confirmed.
TEST_F(PageWriteOutcomeTest, UnconfirmedWriteNamesTheWriteAndStaysUp) {
  const struct {
    const char* write;
    std::function<void()> make;
  } kWrites[] = {
      {"the change written 2 seconds after the last edit",
       [this] {
         Type(kLcnEdit, "321");
         Tick(10);
       }},
      {"the level set with the slider",
       [this] {
         ReleaseTrackBar(7);
         Tick(10);
       }},
      {"the SET FACTORY DEFAULT request",
       [this] {
         Click(kFactoryDefaultButton);
         Tick();
       }},
      {"the last write before the link closed", [this] { FinalPass(); }},
  };
  Open(142);
  m_box.Box().SetRefusing(kWriteCommand, true);
  for (const auto& w : kWrites) {
    SCOPED_TRACE(w.write);
    m_strip.messages.clear();
    w.make();
    EXPECT_EQ(LastMessage().text,
              std::string("Write failed (") + w.write + "): the box did not get it.");
    EXPECT_EQ(LastMessage().durationMs, kWriteNotConfirmedMs);
  }
}

// The next confirmed write replaces the warning with a short confirmation.
TEST_F(PageWriteOutcomeTest, ConfirmedWriteIsSaidBrieflyAndEndsTheWarning) {
  Open(142);
  m_box.Box().SetRefusing(kWriteCommand, true);
  Type(kLcnEdit, "321");
  Tick(10);
  ASSERT_EQ(LastMessage().durationMs, kWriteNotConfirmedMs);
  m_box.Box().SetRefusing(kWriteCommand, false);
  Type(kLcnEdit, "322");
  Tick(10);
  EXPECT_EQ(LastMessage().text, "Written to the box.");
  EXPECT_EQ(LastMessage().durationMs, kWriteConfirmedMs);
}

TEST_F(PageWriteOutcomeTest, WriteOutcomeSpeaksThePagesLanguage) {
  constexpr int kFrench = 1;
  Open(142, {}, kFrench);
  m_box.Box().SetRefusing(kWriteCommand, true);
  Type(kLcnEdit, "321");
  Tick(10);
  EXPECT_EQ(LastMessage().text,
            "Échec de l'écriture (la modification écrite 2 secondes après la dernière saisie) : "
            "le boîtier ne l'a pas reçue.");
  m_box.Box().SetRefusing(kWriteCommand, false);
  Type(kLcnEdit, "322");
  Tick(10);
  EXPECT_EQ(LastMessage().text, "Écrit dans le boîtier.");
}

}  // namespace
