#include "platform/IcoFile.h"

#include <stdexcept>

namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr size_t kBitmapHeaderSize = 40;

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

// Rows of the 1-bit mask are padded to whole 32-bit words.
size_t MaskRowBytes(int side) {
  return static_cast<size_t>((side + 31) / 32) * 4;
}

size_t BitmapSize(int side) {
  const size_t n = static_cast<size_t>(side);
  return kBitmapHeaderSize + n * n * 4 + MaskRowBytes(side) * n;
}

// A bitmap as an icon keeps it: its height counts the colour rows and the mask rows, and both
// run from the bottom up.
void PutBitmap(std::vector<uint8_t>& out, const IconPicture& picture) {
  const int side = picture.side;
  PutLe(out, kBitmapHeaderSize, 4);
  PutLe(out, static_cast<uint32_t>(side), 4);
  PutLe(out, static_cast<uint32_t>(side * 2), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 32, 2);  // bits a pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, static_cast<uint32_t>(BitmapSize(side) - kBitmapHeaderSize), 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) {
      const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * side + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  // The mask hides what is fully transparent, for the drawers that ignore the alpha.
  for (int y = side - 1; y >= 0; --y) {
    std::vector<uint8_t> row(MaskRowBytes(side), 0);
    for (int x = 0; x < side; ++x) {
      if (picture.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] == 0) {
        row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

IconPicture IconPictureOf(int side, const uint8_t* rgb, const uint8_t* alpha) {
  IconPicture picture;
  picture.side = side;
  const size_t count = static_cast<size_t>(side) * static_cast<size_t>(side);
  picture.rgba.reserve(count * 4);
  for (size_t i = 0; i < count; ++i) {
    picture.rgba.insert(picture.rgba.end(), {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2],
                                             alpha ? alpha[i] : uint8_t{255}});
  }
  return picture;
}

std::vector<uint8_t> IcoFileBytes(const std::vector<IconPicture>& pictures) {
  std::vector<uint8_t> out;
  PutLe(out, 0, 2);
  PutLe(out, 1, 2);  // an icon, not a cursor
  PutLe(out, static_cast<uint32_t>(pictures.size()), 2);
  size_t offset = kDirectorySize + kEntrySize * pictures.size();
  for (const IconPicture& picture : pictures) {
    const size_t n = static_cast<size_t>(picture.side);
    if (picture.side < 1 || picture.side > 256 || picture.rgba.size() != n * n * 4) {
      throw std::invalid_argument("an icon picture must be square, 1 to 256 pixels a side");
    }
    // 256 does not fit the byte and is written as 0.
    PutLe(out, static_cast<uint32_t>(picture.side % 256), 1);
    PutLe(out, static_cast<uint32_t>(picture.side % 256), 1);
    PutLe(out, 0, 1);  // not a palette picture
    PutLe(out, 0, 1);
    PutLe(out, 1, 2);
    PutLe(out, 32, 2);
    PutLe(out, static_cast<uint32_t>(BitmapSize(picture.side)), 4);
    PutLe(out, static_cast<uint32_t>(offset), 4);
    offset += BitmapSize(picture.side);
  }
  for (const IconPicture& picture : pictures) {
    PutBitmap(out, picture);
  }
  return out;
}
