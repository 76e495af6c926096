#include "service/LogoUpload.h"

#include <gtest/gtest.h>

#include "BoxOnLine.h"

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
  bool Upload(const std::string& name) {
    return UploadLogo(LogoStep{link, identity.ModelCode, (folder.Path() / "logos").string(), name,
                               notices, strip, host});
  }
};

TEST_F(LogoUploadTest, AreaModelGetsPreludeSelectBlocksAndCommit) {
  Start(134);
  const auto logo = AddLogo("station.dg1", 1300);
  EXPECT_TRUE(Upload("station.dg1"));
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
  EXPECT_TRUE(Upload("station.dg1"));
  EXPECT_EQ(
      NewRequests(),
      (Lines{Text(0x80, "cp /PX-91/current16.cfg /PX-91/default16.cfg"),
             Text(0x80, "mount /dev/mmcblk0p1 /mnt"), Text(0xA0, "/mnt/logo.dg1", {0x00}),
             RequestLine({0xA0, 0x04}, logo, 0, 400), RequestLine({0xA0, 0x04}, logo, 400, 400),
             RequestLine({0xA0, 0x04}, logo, 800, 200), "A0 02", Text(0x80, "umount /mnt"),
             Text(0x80, "sync"), "20"}));
  EXPECT_EQ(box->Storage().files["/mnt/logo.dg1"], logo);
}

TEST_F(LogoUploadTest, Model121WithoutALogoStillClosesTheRemoteFileAndRestarts) {
  Start(121);
  EXPECT_FALSE(Upload("missing.dg1"));
  const Lines sent = NewRequests();
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[2], Text(0xA0, "/mnt/logo.dg1", {0x00}));
  EXPECT_EQ(sent[3], "A0 02");
  EXPECT_EQ(sent[6], "20");
}

TEST_F(LogoUploadTest, EmptyLocalFileOpensAndClosesTheRemoteFileOnly) {
  Start(121);
  AddLogo("empty.dg1", 0);
  EXPECT_FALSE(PutBoxFile(link, (folder.Path() / "logos" / "empty.dg1").string(), "/x", host));
  EXPECT_EQ(NewRequests(), (Lines{Text(0xA0, "/x", {0x00}), "A0 02"}));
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
  // A link needs rights that a Windows user may not have; without one there is no link
  // to refuse, and the case is left out.
  std::error_code linkError;
  std::filesystem::create_symlink(outside, folder.Path() / "logos" / "link.dg1", linkError);
  std::filesystem::create_directories(folder.Path() / "logos" / "folder.dg1");
  const std::string names[] = {"",         "missing.dg1", "../secret.dg1",  "sub/inner.dg1", "..",
                               "link.dg1", "folder.dg1",  "..\\secret.dg1", outside.string()};
  Start(134);
  for (const std::string& name : names) {
    if (name == "link.dg1" && linkError) {
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_FALSE(Upload(name));
    EXPECT_EQ(NewRequests(), (Lines{"90"}));
  }
}

TEST_F(LogoUploadTest, LogoOf65536BytesIsRefusedWithATextAfterThePrelude) {
  Start(134);
  AddLogo("big.dg1", 65536);
  EXPECT_FALSE(Upload("big.dg1"));
  EXPECT_EQ(NewRequests(), (Lines{"90"}));
  ASSERT_EQ(strip.messages.size(), 1u);
  EXPECT_EQ(strip.messages[0].text, "Logo file too large");
  EXPECT_FALSE(strip.messages[0].block);

  AddLogo("largest.dg1", 65535);
  EXPECT_TRUE(Upload("largest.dg1"));
  const Lines sent = NewRequests();
  ASSERT_EQ(sent.size(), 2u + 128u + 1u);
  EXPECT_EQ(sent.back(), "B0 02");
}

TEST_F(LogoUploadTest, RefusedBlockEndsWithoutCommit) {
  Start(134, {4});  // identify, prelude, select, first block
  const auto logo = AddLogo("a.dg1", 1300);
  EXPECT_FALSE(Upload("a.dg1"));
  EXPECT_EQ(NewRequests(), (Lines{"90", "B0 00 EE 02", RequestLine({0xB0, 0x05}, logo, 0, 512)}));
}

TEST_F(LogoUploadTest, RefusedSelectEndsTheStep) {
  Start(134, {3});
  AddLogo("a.dg1", 100);
  EXPECT_FALSE(Upload("a.dg1"));
  EXPECT_EQ(NewRequests(), (Lines{"90", "B0 00 EE 02"}));
}

}  // namespace
