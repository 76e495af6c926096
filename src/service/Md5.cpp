/*
 * Turns a whole file, or bytes already in memory, into upper-case hexadecimal MD5 text by feeding
 * Md5Context and formatting the 16 bytes that Finish gives.
 */
#include "service/Md5.h"

#include <array>
#include <fstream>

#include "service/Md5Context.h"

namespace {

constexpr std::streamsize kReadBlockBytes = 16384;

std::string UpperHex(const Md5Context::Digest& digest) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * digest.size());
  // High nibble first, so the byte 0xA7 gives "A7" and 16 bytes give 32 digits.
  for (uint8_t byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace

std::string Md5OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return {};
  }
  Md5Context context;
  std::array<char, kReadBlockBytes> block;
  // A final short read fails the stream but still leaves gcount bytes, and those are digested
  // before the loop ends.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    context.Update(reinterpret_cast<const uint8_t*>(block.data()),
                   static_cast<size_t>(file.gcount()));
  }
  return UpperHex(context.Finish());
}

std::string Md5OfBytes(const std::vector<uint8_t>& bytes) {
  Md5Context context;
  context.Update(bytes.data(), bytes.size());
  return UpperHex(context.Finish());
}
