// The UTF-8 coder of macOS and Linux.
#include "platform/posix/utf8.h"

#include "platform/platform.h"

namespace trandel::platform {
namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t firstPaired = 0x10000;
constexpr char16_t highSurrogates = 0xD800;
constexpr char16_t lowSurrogates = 0xDC00;
constexpr char16_t replacementCharacter = 0xFFFD;

// What reading can give in place of a code point.
constexpr char32_t malformed = lastCodePoint + 1;  // stands for one replacement character
constexpr char32_t stop = lastCodePoint + 2;       // ends the text

bool isHighSurrogate(char32_t value) { return (value & ~0x3FFU) == highSurrogates; }

bool isLowSurrogate(char32_t value) { return (value & ~0x3FFU) == lowSurrogates; }

size_t encodedSize(char32_t value) {
  if (value < 0x80) return 1;
  if (value < 0x800) return 2;
  return value < firstPaired ? 3 : 4;
}

// Takes one character off the front of `bytes`, which is not empty.
inline char32_t takeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return stop;

  const size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t value = lead & (0x7FU >> size);
  for (size_t taken = 1; taken < size; ++taken) {
    if (bytes.empty()) return stop;
    const auto next = static_cast<unsigned char>(bytes.front());
    if ((next & 0xC0) != 0x80) return malformed;  // and `next` is read anew
    value = value << 6 | (next & 0x3FU);
    bytes.remove_prefix(1);
  }
  if (value == 0 || value > lastCodePoint) return stop;
  // An overlong form would smuggle a character past whatever check the host has made.
  return encodedSize(value) == size ? value : malformed;
}

// Takes one character off the front of `units`, which is not empty. An unpaired low surrogate
// passes as a character of its own value.
inline char32_t takeCharacter(std::u16string_view& units) {
  const char32_t first = units.front();
  units.remove_prefix(1);
  if (!isHighSurrogate(first)) return first;
  if (units.empty() || !isLowSurrogate(units.front())) return stop;

  const char32_t second = units.front();
  units.remove_prefix(1);
  return firstPaired + ((first - highSurrogates) << 10 | (second - lowSurrogates));
}

// Passes each character to `accept`, and returns whether all were there and were accepted.
template <class View, class Accept>
inline bool readCharacters(View text, Accept accept) {
  while (!text.empty()) {
    const char32_t value = takeCharacter(text);
    if (value == stop || !accept(value)) return false;
  }
  return true;
}

}  // namespace

std::optional<size_t> decodeUtf8(std::string_view bytes, char16_t* units) {
  size_t size = 0;
  readCharacters(bytes, [&](char32_t value) {
    if (value < firstPaired) {
      units[size++] = static_cast<char16_t>(value);
    } else if (value == malformed) {
      units[size++] = replacementCharacter;
    } else {
      units[size++] = static_cast<char16_t>(highSurrogates + ((value - firstPaired) >> 10));
      units[size++] = static_cast<char16_t>(lowSurrogates + (value & 0x3FF));
    }
    return true;
  });
  return size;
}

std::optional<size_t> decodeUtf8Path(std::string_view bytes, char16_t* units) {
  if (readCharacters(bytes, [](char32_t value) { return value != malformed; })) {
    return decodeUtf8(bytes, units);
  }
  // A malformed path stays malformed: the file functions refuse an unpaired high surrogate.
  units[0] = highSurrogates;
  return 1;
}

std::optional<size_t> measureUtf8(std::u16string_view units) {
  size_t size = 0;
  readCharacters(units, [&](char32_t value) {
    size += encodedSize(value);
    return true;
  });
  return size;
}

void encodeUtf8(std::u16string_view units, char* bytes, size_t /*size*/) {
  readCharacters(units, [&](char32_t value) {
    constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    size_t following = encodedSize(value) - 1;
    *bytes++ = static_cast<char>(leadBits[following] | value >> (6 * following));
    while (following-- > 0) *bytes++ = static_cast<char>(0x80 | (value >> (6 * following) & 0x3F));
    return true;
  });
}

bool isValidUtf8(std::string_view bytes) {
  return readCharacters(bytes, [](char32_t value) {
    return value != malformed && !isHighSurrogate(value) && !isLowSurrogate(value);
  });
}

bool encodesWhole(std::u16string_view units) {
  return readCharacters(units, [](char32_t /*value*/) { return true; });
}

}  // namespace trandel::platform
