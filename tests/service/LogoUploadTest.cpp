#include "service/LogoUpload.h"

#include <gtest/gtest.h>

#include <chrono>

#include "BoxOnLine.h"
#ifndef _WIN32
#include "support/SpecialFiles.h"
#endif
#include "support/Watchdog.h"

namespace {

using Lines = std::vector<std::string>;

std::string Text(uint8_t code, const std::string& text, std::vector<uint8_t> lead = {}) {
  lead.insert(lead.begin(), code);
  lead.insert(lead.end(), text.begin(), text.end());
  lead.push_back(0);
  return RequestLine(lead);
}

class LogoUploadTest : public testing::Test, protected BoxOnLine {
 protected:
  void Start(uint8_t model, std::set<int> refused = {}) {
    SimOptions options;
    options.modelCode = model;
    options.refusedRequests = std::move(refused);
    Connect(options);
  }
  std::vector<uint8_t> AddLogo(const std::string& name, size_t size) {
    const auto bytes = CountingBytes(size, 9);
    folder.WriteFile("logos/" + name, std::string(bytes.begin(), bytes.end()));
    return bytes;
  }
  LogoResult Upload(const std::string& name) {
    return UploadLogo(LogoStep{link, identity.ModelCode, (folder.Path() / "logos").string(), name,
                               notices, strip, host, 0});
  }
};

TEST_F(LogoUploadTest, AreaModelGetsPreludeSelectBlocksAndCommit) {
  Start(134);
  const auto logo = AddLogo("station.dg1", 1300);
  EXPECT_TRUE(Upload("station.dg1").Written());
  EXPECT_EQ(NewRequests(), (Lines{"90", "B0 00 EE 02", RequestLine({0xB0, 0x05}, logo, 0, 512),
                                  RequestLine({0xB0, 0x05}, logo, 512, 512),
                                  RequestLine({0xB0, 0x05}, logo, 1024, 276), "B0 02"}));
  EXPECT_EQ(box->Storage().areas[750], logo);
  EXPECT_TRUE(strip.messages.empty());
  EXPECT_TRUE(strip.progress.empty());
  EXPECT_EQ(host.begun, 1);
  EXPECT_EQ(host.ended, 1);
}

TEST_F(LogoUploadTest, LogoAreaByModel) {
  const std::pair<uint8_t, const char*> cases[] = {
      {128, "B0 00 DD 03"}, {131, "B0 00 9E 03"}, {143, "B0 00 EE 02"}};
  for (const auto& [model, select] : cases) {
    SCOPED_TRACE(model);
    Start(model);
    AddLogo("a.dg1", 10);
    Upload("a.dg1");
    const Lines sent = NewRequests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1], select);
  }
}

TEST_F(LogoUploadTest, Model121WritesTheFileThroughItsShellAndRestarts) {
  Start(121);
  const auto logo = AddLogo("station.dg1", 1000);
  EXPECT_TRUE(Upload("station.dg1").Written());
  EXPECT_EQ(
      NewRequests(),
      (Lines{Text(0x80, "cp /PX-91/current16.cfg /PX-91/default16.cfg"),
             Text(0x80, "mount /dev/mmcblk0p1 /mnt"), Text(0xA0, "/mnt/logo.dg1", {0x00}),
             RequestLine({0xA0, 0x04}, logo, 0, 400), RequestLine({0xA0, 0x04}, logo, 400, 400),
             RequestLine({0xA0, 0x04}, logo, 800, 200), "A0 02", Text(0x80, "umount /mnt"),
             Text(0x80, "sync"), "20"}));
  EXPECT_EQ(box->Storage().files["/mnt/logo.dg1"], logo);
}

// The copy of the configuration and the restart belong to the configuration and are still
// sent; the box's logo file is never opened, so a missing or empty logo does not erase it.
TEST_F(LogoUploadTest, Model121WithoutAGoodLogoLeavesTheBoxLogoAlone) {
  AddLogo("empty.dg1", 0);
  const std::pair<const char*, const char*> cases[] = {{"missing.dg1", "Logo file not found"},
                                                       {"empty.dg1", "Logo file is empty"}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    strip.messages.clear();
    Start(121);
    box->Storage().files["/mnt/logo.dg1"] = {1, 2, 3};
    EXPECT_FALSE(Upload(name).Written());
    EXPECT_EQ(NewRequests(),
              (Lines{Text(0x80, "cp /PX-91/current16.cfg /PX-91/default16.cfg"), "20"}));
    EXPECT_EQ(box->Storage().files["/mnt/logo.dg1"], (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_EQ(strip.messages.size(), 1u);
    EXPECT_EQ(strip.messages[0].text, text);
  }
}

TEST_F(LogoUploadTest, EmptyLocalFileIsRefusedBeforeTheRemoteOpen) {
  Start(121);
  AddLogo("empty.dg1", 0);
  EXPECT_FALSE(PutBoxFile(link, (folder.Path() / "logos" / "empty.dg1").string(), "/x", host));
  EXPECT_TRUE(NewRequests().empty());
}

// Every step of model 121's sequence must be confirmed for the logo to count as written. A
// 1000-byte logo: identify 1, cp 2, mount 3, open 4, pieces 5 to 7, close 8, umount 9, sync 10.
TEST_F(LogoUploadTest, Model121LogoIsWrittenOnlyWhenTheBoxConfirmedEveryStep) {
  const struct {
    const char* why;
    int silentAfter;
    std::set<int> refused;
    const char* failedStep;
  } kCases[] = {
      {"copy refused", -1, {2}, "cp /PX-91/current16.cfg /PX-91/default16.cfg"},
      {"mount refused", -1, {3}, "mount /dev/mmcblk0p1 /mnt"},
      {"last piece unanswered", 6, {}, "the transfer of /mnt/logo.dg1"},
      {"close refused", -1, {8}, "the transfer of /mnt/logo.dg1"},
      {"umount refused", -1, {9}, "umount /mnt"},
      {"sync refused", -1, {10}, "sync"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    SimOptions options;
    options.modelCode = 121;
    options.silentAfter = c.silentAfter;
    options.refusedRequests = c.refused;
    Connect(options);
    strip.messages.clear();
    AddLogo("station.dg1", 1000);
    const LogoResult result = Upload("station.dg1");
    EXPECT_FALSE(result.Written());
    EXPECT_EQ(result.failedStep, c.failedStep);
    ASSERT_EQ(strip.messages.size(), 1u);
    EXPECT_EQ(strip.messages[0].text, "Logo not written: the box did not confirm it");
  }
}

// A box that stopped answering is not asked for the later steps: each would only wait out
// its time-outs.
TEST_F(LogoUploadTest, Model121SendsNothingAfterTheLinkIsLost) {
  SimOptions options;
  options.modelCode = 121;
  options.silentAfter = 2;  // the mount goes unanswered
  Connect(options);
  AddLogo("station.dg1", 1000);
  EXPECT_EQ(Upload("station.dg1").failedStep, "mount /dev/mmcblk0p1 /mnt");
  EXPECT_EQ(NewRequests(), (Lines{Text(0x80, "cp /PX-91/current16.cfg /PX-91/default16.cfg"),
                                  Text(0x80, "mount /dev/mmcblk0p1 /mnt"),
                                  Text(0x80, "mount /dev/mmcblk0p1 /mnt")}));
}

TEST_F(LogoUploadTest, RefusedRemoteOpenSendsNothingMore) {
  Start(121, {2});
  AddLogo("a.dg1", 10);
  EXPECT_FALSE(PutBoxFile(link, (folder.Path() / "logos" / "a.dg1").string(), "/x", host));
  EXPECT_EQ(NewRequests(), (Lines{Text(0xA0, "/x", {0x00})}));
}

TEST_F(LogoUploadTest, NamesThatDoNotNameARegularFileInTheLogosFolderSendOnlyThePrelude) {
  const auto outside = folder.WriteFile("secret.dg1", "not a logo");
  folder.WriteFile("logos/sub/inner.dg1", "inner");
  std::filesystem::create_directories(folder.Path() / "logos" / "folder.dg1");
  AddLogo("empty.dg1", 0);
  // A backslash leads out of the folder only where it separates folders.
  const LogoProblem backslash = std::filesystem::path::preferred_separator == '\\'
                                    ? LogoProblem::kOutsideFolder
                                    : LogoProblem::kMissing;
  const char* backslashText = backslash == LogoProblem::kOutsideFolder
                                  ? "Logo name leaves the logos folder"
                                  : "Logo file not found";
  const struct {
    std::string name;
    LogoProblem problem;
    const char* text;  // on the strip; null: nothing is said
  } kCases[] = {
      {"", LogoProblem::kNoName, nullptr},
      {"missing.dg1", LogoProblem::kMissing, "Logo file not found"},
      {"folder.dg1", LogoProblem::kMissing, "Logo file not found"},
      {"empty.dg1", LogoProblem::kEmpty, "Logo file is empty"},
      {"../secret.dg1", LogoProblem::kOutsideFolder, "Logo name leaves the logos folder"},
      {"sub/inner.dg1", LogoProblem::kOutsideFolder, "Logo name leaves the logos folder"},
      {"..", LogoProblem::kOutsideFolder, "Logo name leaves the logos folder"},
      {".", LogoProblem::kOutsideFolder, "Logo name leaves the logos folder"},
      {outside.string(), LogoProblem::kOutsideFolder, "Logo name leaves the logos folder"},
      {"..\\secret.dg1", backslash, backslashText},
  };
  Start(134);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    strip.messages.clear();
    EXPECT_EQ(Upload(c.name).fileProblem, c.problem);
    EXPECT_EQ(NewRequests(), (Lines{"90"}));
    if (c.text) {
      ASSERT_EQ(strip.messages.size(), 1u);
      EXPECT_EQ(strip.messages[0].text, c.text);
    } else {
      EXPECT_TRUE(strip.messages.empty());
    }
  }
}

// FIFOs and devices are made the POSIX way; the Windows reader has tests of its own.
#ifndef _WIN32
// A logo name that leads to a folder, FIFO, device or nowhere is a missing logo; one that
// leads to a 1 GiB file is too large even for model 121, and is not read whole. Nothing of
// the logo is sent.
TEST_F(LogoUploadTest, SpecialFilesAsLogosAreRefusedAtOnce) {
  Start(121);
  std::filesystem::create_directories(folder.Path() / "logos");
  for (const SpecialFile& file : MakeSpecialFiles(folder)) {
    SCOPED_TRACE(file.why);
    const std::filesystem::path logo = folder.Path() / "logos" / "special.dg1";
    std::filesystem::remove(logo);
    std::filesystem::create_symlink(file.path, logo);
    strip.messages.clear();
    const LogoResult result = ReturnsWithin(std::chrono::seconds(60), "UploadLogo",
                                            [&] { return Upload("special.dg1"); });
    const bool huge = file.kind == SpecialFileKind::kHuge;
    EXPECT_EQ(result.fileProblem, huge ? LogoProblem::kTooLarge : LogoProblem::kMissing);
    ASSERT_FALSE(strip.messages.empty());
    EXPECT_EQ(strip.messages.back().text, huge ? "Logo file too large" : "Logo file not found");
    for (const std::string& request : NewRequests()) {
      EXPECT_NE(request.substr(0, 2), "A0") << "the remote file is never opened";
    }
  }
}
#endif

// Dots inside a name and a link to a regular file (wherever it lies) name a logo in the folder.
TEST_F(LogoUploadTest, NamesWithDotsAndLinksToARegularFileAreSent) {
  const auto outside = folder.WriteFile("elsewhere/real.dg1", std::string(100, 'r'));
  std::vector<std::string> names = {"my..logo.dg1", "...dg1", "..a.dg1"};
  // A link needs rights that a Windows user may not have; without one the case is left out.
  std::error_code linkError;
  std::filesystem::create_symlink(outside, folder.Path() / "logos" / "link.dg1", linkError);
  if (!linkError) {
    names.push_back("link.dg1");
  }
  Start(134);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (name != "link.dg1") {
      AddLogo(name, 100);
    }
    EXPECT_TRUE(Upload(name).Written());
    const Lines sent = NewRequests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back(), "B0 02");
  }
}

TEST_F(LogoUploadTest, LogoOf65536BytesIsRefusedWithATextAfterThePrelude) {
  Start(134);
  AddLogo("big.dg1", 65536);
  EXPECT_EQ(Upload("big.dg1").fileProblem, LogoProblem::kTooLarge);
  EXPECT_EQ(NewRequests(), (Lines{"90"}));
  ASSERT_EQ(strip.messages.size(), 1u);
  EXPECT_EQ(strip.messages[0].text, "Logo file too large");
  EXPECT_FALSE(strip.messages[0].block);

  AddLogo("largest.dg1", 65535);
  EXPECT_TRUE(Upload("largest.dg1").Written());
  const Lines sent = NewRequests();
  ASSERT_EQ(sent.size(), 2u + 128u + 1u);
  EXPECT_EQ(sent.back(), "B0 02");
}

TEST_F(LogoUploadTest, RefusedBlockEndsWithoutCommit) {
  Start(134, {4});  // identify, prelude, select, first block
  const auto logo = AddLogo("a.dg1", 1300);
  EXPECT_EQ(Upload("a.dg1").failedStep, "a block of area 750");
  EXPECT_EQ(NewRequests(), (Lines{"90", "B0 00 EE 02", RequestLine({0xB0, 0x05}, logo, 0, 512)}));
}

TEST_F(LogoUploadTest, RefusedSelectEndsTheStep) {
  Start(134, {3});
  AddLogo("a.dg1", 100);
  EXPECT_EQ(Upload("a.dg1").failedStep, "the selection of area 750");
  ASSERT_EQ(strip.messages.size(), 1u);
  EXPECT_EQ(strip.messages[0].text, "Logo not written: the box did not confirm it");
  EXPECT_EQ(NewRequests(), (Lines{"90", "B0 00 EE 02"}));
}

}  // namespace
