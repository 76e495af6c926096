/*
 * Checks every label and day letter of every language against a tab-separated fixture list.
 * ReadTexts parses the list, reporting each malformed line as its own failure. The test then looks
 * up each entry through GetLabel or GetDayLetter and compares the text. Finally it confirms that
 * the list names each cell of both tables exactly once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "lang/Labels.h"

namespace {

struct TextEntry {
  // Selects the lookup in LookUp: "day" reads day letters, anything else reads labels. Other
  // values are failed separately by the test.
  std::string table;  // "label" or "day"
  int language;
  int id;
  std::string text;
  // The fixture line number, shown in traces so a failing text can be found in the file.
  int line;
};

// Maps a language code to its column. An unknown code gives -1, which ReadTexts reports as
// malformed.
int LanguageIndexOf(const std::string& code) {
  static const std::map<std::string, int> kCodes = {{"en", 0}, {"fr", 1}, {"it", 2},
                                                    {"de", 3}, {"pl", 4}, {"es", 5}};
  const auto found = kCodes.find(code);
  return found == kCodes.end() ? -1 : found->second;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  std::string part;
  // Splits on each tab. Empty fields between two tabs are kept, but a trailing tab adds no final
  // empty field.
  while (std::getline(in, part, '\t')) {
    parts.push_back(part);
  }
  return parts;
}

// Lines starting with '#' explain the file; every other line is one text. A malformed line is
// a failure of its own, so a broken fixture cannot pass by holding fewer texts.
std::vector<TextEntry> ReadTexts(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::vector<TextEntry> entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    const auto parts = SplitTabs(line);
    // A line needs exactly four fields, with the text wrapped in double quotes. For example,
    // "label<TAB>fr<TAB>3<TAB>\"Oui\"" gives table label, language 1, id 3 and text Oui once the
    // quotes are stripped.
    const bool quoted = parts.size() == 4 && parts[3].size() >= 2 && parts[3].front() == '"' &&
                        parts[3].back() == '"';
    if (!quoted || LanguageIndexOf(parts[1]) < 0) {
      ADD_FAILURE() << path << ":" << number << ": malformed line: " << line;
      continue;
    }
    entries.push_back({parts[0], LanguageIndexOf(parts[1]), std::stoi(parts[2]),
                       parts[3].substr(1, parts[3].size() - 2), number});
  }
  return entries;
}

std::string LookUp(const TextEntry& entry) {
  return entry.table == "day" ? GetDayLetter(entry.language, entry.id)
                              : GetLabel(entry.language, entry.id);
}

TEST(AllTextsTest, EveryLabelAndDayLetterOfEveryLanguageMatchesTheTextList) {
  const auto entries = ReadTexts(VELMORA_FIXTURE_DIR "/lang/texts.tsv");
  std::set<std::tuple<std::string, int, int>> listed;
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "texts.tsv:" << entry.line << " " << entry.table << " "
                                    << entry.id << ", language " << entry.language);
    EXPECT_TRUE(entry.table == "label" || entry.table == "day");
    // emplace returns false in .second when the same table, language and id were already listed.
    EXPECT_TRUE(listed.emplace(entry.table, entry.language, entry.id).second) << "listed twice";
    EXPECT_EQ(LookUp(entry), entry.text);
  }
  // The list must hold every cell of both tables, or a text left out would go unchecked.
  for (int language = 0; language < kLanguageCount; ++language) {
    for (int id = 0; id < kLabelCount; ++id) {
      // Every id below kLabelCount, in every language, must appear in the list.
      EXPECT_TRUE(listed.contains({"label", language, id}))
          << "label " << id << ", language " << language << " missing from the list";
    }
    for (int day = 0; day < kDayCount; ++day) {
      // Every day below kDayCount, in every language, must appear as well.
      EXPECT_TRUE(listed.contains({"day", language, day}))
          << "day " << day << ", language " << language << " missing from the list";
    }
  }
}

}  // namespace
