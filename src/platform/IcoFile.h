#pragma once

#include <cstdint>
#include <vector>

// One square picture of an icon: side × side pixels, four bytes each (red, green, blue,
// alpha), rows from the top.
struct IconPicture {
  int side = 0;
  std::vector<uint8_t> rgba;
};

// A picture from a toolkit's image: side × side colours (red, green, blue) and, when given,
// as many alpha values; without them every pixel is opaque.
IconPicture IconPictureOf(int side, const uint8_t* rgb, const uint8_t* alpha);

// The bytes of a Windows .ico file holding the pictures as 32-bit bitmaps with their alpha,
// which every Windows version since XP draws; sides up to 256.
std::vector<uint8_t> IcoFileBytes(const std::vector<IconPicture>& pictures);
