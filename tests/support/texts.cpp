/*
 * Converts test texts between UTF-8 and UTF-16 without validating them, and repeats texts.
 */
#include "support/texts.h"

std::u16string widen(std::string_view bytes) {
  std::u16string units;
  for (size_t at = 0; at < bytes.size();) {
    char32_t value = static_cast<unsigned char>(bytes[at++]);
    int following = int{value >= 0xC0} + int{value >= 0xE0} + int{value >= 0xF0};
    // Keeps the payload of the lead byte: 0xE2 has two bytes following, so the mask is 0x0F and
    // leaves 2.
    if (following > 0) value &= 0x3FU >> following;
    while (following-- > 0) value = value << 6 | static_cast<char32_t>(bytes.at(at++) & 0x3F);
    // 0xD7C0 is 0xD800 less 0x10000 >> 10, so U+1F600 gives 0xD83D and then 0xDE00.
    if (value > 0xFFFF) units += static_cast<char16_t>(0xD7C0 + (value >> 10));
    units += static_cast<char16_t>(value > 0xFFFF ? 0xDC00 | (value & 0x3FF) : value);
  }
  return units;
}

std::string narrow(std::u16string_view units) {
  std::string bytes;
  for (size_t at = 0; at < units.size();) {
    int value = units[at++];
    // Only a high surrogate directly before a low one is joined; one alone goes on as a three-byte
    // value.
    if (value >> 10 == 0x36 && at < units.size() && units[at] >> 10 == 0x37) {
      value = (value - 0xD7C0) << 10 | (units[at++] & 0x3FF);
    }
    int following = int{value > 0x7F} + int{value > 0x7FF} + int{value > 0xFFFF};
    // The cast drops the upper bits: 0xFF80 >> 2 is 0x3FE0, which leaves the lead byte 0xE0.
    bytes +=
        static_cast<char>(following == 0 ? value : 0xFF80 >> following | value >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (value >> 6 * following & 0x3F));
  }
  return bytes;
}

std::string repeat(std::string_view text, size_t times) {
  std::string repeated;
  repeated.reserve(text.size() * times);
  while (times-- > 0) repeated += text;
  return repeated;
}
