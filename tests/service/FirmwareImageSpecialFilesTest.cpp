// Entries named as the newest image that are no regular file of an image's size: refused at
// once with a message box naming them, never waited on nor read whole, and no older image is
// taken in their place.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "service/FirmwareImage.h"
#include "support/RecordingStatusStrip.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

constexpr auto kSelectLimit = std::chrono::seconds(30);

// Release 99 is sent without a digest check, so a huge file read whole would be taken.
const std::string kNewest = "PX-47_99_0123456789ABCDEF0123456789ABCDEF.bin";

const std::map<SpecialFileKind, std::string> kWhy = {
    {SpecialFileKind::kNotRegular,
     " is not a regular file (a folder, FIFO or device); it is not sent to the box."},
    {SpecialFileKind::kMissing, " cannot be read."},
    {SpecialFileKind::kHuge,
     " holds more than 16777216 bytes; an image holds at most 16 MiB and it is not sent to the "
     "box."},
};

TEST(FirmwareImageSpecialFilesTest, SpecialFileNamedAsTheNewestImageIsRefusedWithItsName) {
  const size_t kinds = MakeSpecialFiles(TempFolder()).size();
  for (size_t k = 0; k < kinds; ++k) {
    TempFolder folder;
    const SpecialFile file = MakeSpecialFiles(folder)[k];
    SCOPED_TRACE(file.why);
    const std::filesystem::path firmware = folder.Path() / "firmware";
    folder.WriteFile("firmware/PX-47_05_4267FC8D1F686C805196D298E5F9C733.bin", "first image");
    PutSpecialFileAt(file, firmware / kNewest);
    RecordingNotices notices;
    RecordingStatusStrip strip;
    const FirmwareImage result = ReturnsWithin(kSelectLimit, "SelectFirmwareImage", [&] {
      return SelectFirmwareImage(firmware, "PX-47", notices, strip);
    });
    EXPECT_EQ(result.release, 0);
    EXPECT_TRUE(result.image.empty());
    EXPECT_TRUE(strip.progress.empty());
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, kNewest + kWhy.at(file.kind));
  }
}

}  // namespace
