#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/IcoFile.h"

namespace {

// Two by two: red, clear / half-clear green, blue; as Windows reads it, written out by hand.
TEST(IcoFileTest, PictureIsABottomUpBitmapWithItsMask) {
  const IconPicture picture{2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255}};
  const std::vector<uint8_t> expected = {
      0, 0, 1, 0, 1, 0,                                   // an icon of one picture
      2, 2, 0, 0, 1, 0, 32, 0, 64, 0, 0, 0, 22, 0, 0, 0,  // 2 × 2, 32 bits, 64 bytes
                                                          // at 22
      40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 32, 0,   // header: height counts
                                                          // the mask
      0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 128, 255,
      0, 0, 255,                   // bottom row first, blue
                                   // green red alpha
      0, 0, 255, 255, 0, 0, 0, 0,  // top row
      0, 0, 0, 0,                  // bottom mask row: nothing clear
      0x40, 0, 0, 0,               // top mask row: the second pixel is clear
  };
  EXPECT_EQ(IcoFileBytes({picture}), expected);
}

TEST(IcoFileTest, EntriesFollowEachOtherAndA256SideIsWrittenAsZero) {
  const IconPicture small{1, {1, 2, 3, 255}};
  const IconPicture large{256, std::vector<uint8_t>(256 * 256 * 4, 255)};
  const std::vector<uint8_t> bytes = IcoFileBytes({small, large});
  ASSERT_GE(bytes.size(), 38u);
  EXPECT_EQ(bytes[4], 2);
  // The first picture: 40 + 4 + one padded mask row of 4 bytes, after the 38-byte directory.
  EXPECT_EQ(bytes[6 + 8], 48);
  EXPECT_EQ(bytes[6 + 12], 38);
  EXPECT_EQ(bytes[22], 0) << "width 256";
  EXPECT_EQ(bytes[23], 0) << "height 256";
  EXPECT_EQ(bytes[22 + 12] | bytes[22 + 13] << 8, 38 + 48);
  const size_t largeSize = 40 + 256 * 256 * 4 + 32 * 256;
  EXPECT_EQ(bytes.size(), 38 + 48 + largeSize);
}

TEST(IcoFileTest, ImageColoursAndAlphaAreJoinedPixelByPixel) {
  const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  const uint8_t alpha[] = {7, 8};
  const IconPicture withAlpha = IconPictureOf(1, rgb, alpha);
  EXPECT_EQ(withAlpha.rgba, (std::vector<uint8_t>{1, 2, 3, 7}));
  const uint8_t rgb4[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const uint8_t alpha4[] = {13, 14, 15, 16};
  EXPECT_EQ(IconPictureOf(2, rgb4, alpha4).rgba,
            (std::vector<uint8_t>{1, 2, 3, 13, 4, 5, 6, 14, 7, 8, 9, 15, 10, 11, 12, 16}));
  EXPECT_EQ(IconPictureOf(1, rgb, nullptr).rgba, (std::vector<uint8_t>{1, 2, 3, 255}));
}

TEST(IcoFileTest, PictureThatIsNotSquareOrTooLargeIsRefused) {
  EXPECT_THROW(IcoFileBytes({IconPicture{2, std::vector<uint8_t>(12)}}), std::invalid_argument);
  EXPECT_THROW(IcoFileBytes({IconPicture{257, std::vector<uint8_t>(257 * 257 * 4)}}),
               std::invalid_argument);
  EXPECT_THROW(IcoFileBytes({IconPicture{0, {}}}), std::invalid_argument);
}

}  // namespace
