// LOAD of configuration files: which files the page takes, and what the user is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "PageOnSim.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#ifndef _WIN32
#include "support/SpecialFiles.h"
#endif
#include "support/Watchdog.h"

namespace {

class ConfigFileLoadTest : public PageOnSim {
 protected:
  // Loads the file on the connected page; true when the next tick wrote the box.
  bool LoadAndTick(const std::filesystem::path& file) {
    NewCodes();
    m_page->LoadConfigFile(file.string());
    Tick();
    const auto codes = NewCodes();
    return std::find(codes.begin(), codes.end(), "50") != codes.end();
  }
  std::string LastStripText() const {
    return m_strip.messages.empty() ? "" : m_strip.messages.back().text;
  }
  std::filesystem::path WriteRecord(const std::string& name, const DeviceConfig& config,
                                    uint8_t model) {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, model);
    return m_folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }
};

constexpr uint8_t kModels[] = {121, 128, 131, 132, 133, 134, 135, 136,
                               137, 138, 139, 140, 141, 142, 143};

// Row: the model a file was saved on; column k: loaded on kModels[k]; 'x' taken, '.' refused.
// Four layouts: 121 alone (multi-mode), 128 alone (no schedule part), 142 alone (two
// programs), and the one-program schedule models 131 to 141 and 143.
const std::pair<uint8_t, const char*> kTakenWhere[] = {
    {121, "x.............."},  //
    {128, ".x............."},  //
    {131, "..xxxxxxxxxxx.x"},  //
    {132, "..xxxxxxxxxxx.x"},  //
    {133, "..xxxxxxxxxxx.x"},  //
    {134, "..xxxxxxxxxxx.x"},  //
    {135, "..xxxxxxxxxxx.x"},  //
    {136, "..xxxxxxxxxxx.x"},  //
    {137, "..xxxxxxxxxxx.x"},  //
    {138, "..xxxxxxxxxxx.x"},  //
    {139, "..xxxxxxxxxxx.x"},  //
    {140, "..xxxxxxxxxxx.x"},  //
    {141, "..xxxxxxxxxxx.x"},  //
    {142, ".............x."},  //
    {143, "..xxxxxxxxxxx.x"},  //
};

// Each model's factory configuration saved by the page and loaded on every model: taken
// exactly where the layouts are the same; elsewhere refused with nothing sent to the box.
TEST_F(ConfigFileLoadTest, FactoryFileOfEachModelIsTakenOnlyByModelsOfItsLayout) {
  std::map<uint8_t, std::filesystem::path> files;
  for (const uint8_t model : kModels) {
    Connect(model);
    files[model] = m_folder.Path() / ("factory" + std::to_string(model) + ".cfg");
    m_page->SaveConfigFile(files[model].string());
    ASSERT_EQ(LastStripText(), "Saved");
  }
  m_strip.messages.clear();
  for (const auto& [fileModel, row] : kTakenWhere) {
    for (size_t k = 0; k < std::size(kModels); ++k) {
      SCOPED_TRACE("file of " + std::to_string(fileModel) + " on " + std::to_string(kModels[k]));
      const bool expected = row[k] == 'x';
      Connect(kModels[k]);
      const bool written = LoadAndTick(files[fileModel]);
      EXPECT_EQ(written, expected);
      EXPECT_EQ(m_strip.messages.front().text == "Loaded", expected)
          << m_strip.messages.front().text;
      m_strip.messages.clear();
    }
  }
  // Every refusal is one of layout: no file of another model even reaches the question.
  EXPECT_TRUE(m_notices.questions.empty());
}

// A value of the right layout that the page would not take (version 32) makes the window ask,
// naming the field; No, the default, refuses the file and sends nothing, Yes loads it.
TEST_F(ConfigFileLoadTest, ValueOutsideThePageIsTakenOnlyWhenTheUserSaysYes) {
  Connect(134);
  DeviceConfig odd = FactoryConfig(134);
  odd.Version = 32;
  odd.Programs[0].Lcn = 77;
  const auto file = WriteRecord("odd.itc", odd, 134);

  EXPECT_FALSE(LoadAndTick(file));
  ASSERT_EQ(m_notices.questions.size(), 1u);
  EXPECT_EQ(m_notices.questions[0].text,
            "This file's Version is out of range: Enter an integer between 0 and 31.\n"
            "Load it all the same?");
  EXPECT_EQ(m_notices.questions[0].caption, "Velmora");
  EXPECT_EQ(m_strip.messages.front().text, "Config. value out of range: Version");
  EXPECT_EQ(m_notices.beeps, 1);
  EXPECT_NE(m_page->Config().Programs[0].Lcn, 77);

  m_strip.messages.clear();
  m_notices.answerYes = true;
  EXPECT_TRUE(LoadAndTick(file));
  EXPECT_EQ(m_notices.questions.size(), 2u);
  EXPECT_EQ(m_strip.messages.front().text, "Loaded");
  // The page shows what the box read back: the file's values.
  EXPECT_EQ(m_page->Config().Programs[0].Lcn, 77);
  EXPECT_EQ(m_page->Config().Version, 32);
}

// A schedule entry the schedule editor could not have written is asked about as any value
// outside the page: No, the default, sends nothing.
TEST_F(ConfigFileLoadTest, ScheduleOutsideTheEditorsRulesIsAskedAbout) {
  Connect(134);
  DeviceConfig odd = FactoryConfig(134);
  odd.ScheduleCount = 2;
  odd.Schedule[0] = {0x07E80501, 0x07E80501, 1200, 1260, 0x7F, 0, "a.ts"};
  odd.Schedule[1] = {0x07E80501, 0x07E80501, 1200, 1260, 200, 0, "b.ts"};
  const auto file = WriteRecord("odd.itc", odd, 134);

  EXPECT_FALSE(LoadAndTick(file));
  ASSERT_EQ(m_notices.questions.size(), 1u);
  EXPECT_EQ(m_notices.questions[0].text,
            "This file's Schedule[1].Weekdays is out of range: Enter weekday bits 0 (Sunday) to "
            "6 (Monday), at least one.\nLoad it all the same?");
  EXPECT_EQ(m_strip.messages.front().text, "Config. value out of range: Schedule[1].Weekdays");
}

// FIFOs and devices are made the POSIX way; the Windows reader has tests of its own.
#ifndef _WIN32
// A folder, FIFO, device or 1 GiB file, a link to any of them or a dangling link chosen to LOAD is
// refused at once with a beep, the page and the box untouched.
TEST_F(ConfigFileLoadTest, SpecialFilesAreRefusedAtOnce) {
  Connect(134);
  const DeviceConfig before = m_page->Config();
  const std::vector<SpecialFile> files = MakeSpecialFiles(m_folder);
  for (const SpecialFile& file : files) {
    SCOPED_TRACE(file.why);
    m_strip.messages.clear();
    const bool written =
        ReturnsWithin(std::chrono::seconds(60), "LOAD", [&] { return LoadAndTick(file.path); });
    EXPECT_FALSE(written);
    EXPECT_EQ(LastStripText(),
              file.kind == SpecialFileKind::kHuge ? "Config. file too long" : "Config. read error");
    EXPECT_EQ(m_page->Config().Programs[0].Lcn, before.Programs[0].Lcn);
  }
  EXPECT_EQ(m_notices.beeps, static_cast<int>(files.size()));
}
#endif

}  // namespace
