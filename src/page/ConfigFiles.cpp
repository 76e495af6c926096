// LOAD and SAVE of configuration files: the record's bytes in the connected model's layout.
#include <fstream>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "page/ConfigValueChecks.h"
#include "page/PageControlIds.h"
#include "page/PageExchange.h"
#include "page/PageWindow.h"
#include "page/SettingsSession.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"

namespace {

constexpr int kFileBeepHz = 440;
constexpr int kFileBeepMs = 250;
constexpr int kFileTextMs = 2000;

}  // namespace

void SettingsSession::RefuseFile(const std::string& text) {
  m_notices.Beep(kFileBeepHz, kFileBeepMs);
  m_strip.ShowStatusMessage(text, kFileTextMs, false);
}

// A file is taken only when it is the connected model's whole layout with values the page
// allows; one longer than a file may be, one of another model's layout (they share an
// extension) or one of no layout at all is refused before anything reaches the page or the
// box. A value outside the page's rules is taken only when the user says so.
void SettingsSession::LoadConfigFile(const std::string& path) {
  const WholeFileRead read = ReadWholeFile(PathFromUtf8(path), kMaxConfigFileBytes);
  if (read.outcome == FileReadOutcome::kTooLong) {
    RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigFileTooLong));
    return;
  }
  if (read.outcome != FileReadOutcome::kRead) {
    RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigReadError));
    return;
  }
  const std::vector<uint8_t>& bytes = read.bytes;
  DeviceConfig loaded = m_config;
  const ConfigFileJudgement judgement = JudgeConfigFile(bytes, ModelCode(), loaded);
  switch (judgement.verdict) {
    case ConfigFileVerdict::kUnreadable:
      RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigUnreadable));
      return;
    case ConfigFileVerdict::kOtherModel:
      RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigOtherModel));
      return;
    case ConfigFileVerdict::kOutsidePage:
      if (!TakeFileOutsidePage(*judgement.outside)) {
        return;
      }
      break;
    case ConfigFileVerdict::kTaken:
      break;
  }
  m_config = loaded;
  ShowConfig();
  m_nChangeCountdown = 1;
  m_bLogoPending = true;
  m_nextWrite = PageWrite::kLoadedFile;
  m_strip.ShowStatusMessage(GetAddedText(m_setup.languageIndex, AddedText::kConfigLoaded),
                            kFileTextMs, false);
}

bool SettingsSession::TakeFileOutsidePage(const ValueOutsidePage& outside) {
  // The check speaks English for the command line; the page asks in its own language.
  const std::string warning =
      PageRuleWarning(outside.field, ModelCode(), m_setup.languageIndex).value_or(outside.warning);
  const std::string question = ReplacePlaceholder(
      ReplacePlaceholder(GetAddedText(m_setup.languageIndex, AddedText::kConfigOutsidePageQuestion),
                         "%1", outside.field),
      "%2", warning);
  if (m_notices.AskWarningQuestion(question, kWarningCaption)) {
    return true;
  }
  RefuseFile(ReplacePlaceholder(GetAddedText(m_setup.languageIndex, AddedText::kConfigOutsidePage),
                                "%1", outside.field));
  return false;
}

// The record is built before the file is opened, so a refused save leaves an existing file
// as it was.
void SettingsSession::SaveConfigFile(const std::string& path) {
  const std::string heldLogo = m_config.LogoName;
  m_config.LogoName = m_window.Text(kLogoList);
  const std::vector<uint8_t> record = BuildConfigRecord();
  m_config.LogoName = heldLogo;
  if (record.empty() || record.size() > kMaxConfigFileBytes) {
    RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigNotSaved));
    return;
  }
  std::ofstream out(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(record.data()),
            static_cast<std::streamsize>(record.size()));
  out.close();
  if (!out) {
    RefuseFile(GetAddedText(m_setup.languageIndex, AddedText::kConfigWriteError));
    return;
  }
  m_strip.ShowStatusMessage(GetAddedText(m_setup.languageIndex, AddedText::kConfigSaved),
                            kFileTextMs, false);
}
