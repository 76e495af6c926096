// The backup taken before an image says where it went, or why there is none, in the language
// of its context: the window's from pref.txt, English on the command line.
#include "service/ConfigBackup.h"

#include <gtest/gtest.h>

#include <set>

#include "BoxOnLine.h"

namespace {

constexpr int kFrench = 1;
constexpr int kGerman = 3;

class ConfigBackupTest : public testing::Test, protected BoxOnLine {
 protected:
  void Start(std::set<int> refused = {}) {
    SimOptions options;
    options.modelCode = 134;
    options.refusedRequests = std::move(refused);
    Connect(options);
  }
  // One backup in the language; the strip's one text, or "" when it said nothing or more.
  std::string BackupText(int language, std::string& path) {
    TransferContext context = Context("PX-47", "FWNONE");
    context.languageIndex = language;
    ConfigBackup backup(context);
    strip.messages.clear();
    backup.SaveOnce();
    path = backup.Path();
    if (strip.messages.size() != 1 || strip.messages[0].durationMs != 2000 ||
        !strip.messages[0].block) {
      return "";
    }
    return strip.messages[0].text;
  }
};

TEST_F(ConfigBackupTest, SavedBackupIsSaidInTheContextsLanguage) {
  Start();
  const struct {
    int language;
    const char* text;  // the path follows
  } kCases[] = {
      {0, "Configuration saved to "},
      {kFrench, "Configuration enregistrée dans "},
      {kGerman, "Konfiguration gespeichert in "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string path;
    const std::string text = BackupText(c.language, path);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(text, c.text + path);
  }
}

TEST_F(ConfigBackupTest, RefusedReadIsSaidInTheContextsLanguage) {
  Start({2});  // the backup's read refused
  std::string path;
  EXPECT_EQ(BackupText(kFrench, path),
            "Échec de la sauvegarde de la configuration : le boîtier n'a pas donné sa "
            "configuration");
  EXPECT_TRUE(path.empty());
}

}  // namespace
