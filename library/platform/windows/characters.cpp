// The system's conversions, which turn whatever is malformed into U+FFFD.
#include <windows.h>

#include <climits>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

// The system counts in int, and takes an empty text for an error.
template <class Convert>
std::optional<size_t> convertSized(size_t size, Convert convert) {
  if (size == 0) return 0;
  // A size that doesn't fit an int becomes 0, the system's own sign of failure, instead of
  // reaching it as a negative or shortened count.
  const int converted = size <= INT_MAX ? convert(static_cast<int>(size)) : 0;
  if (converted <= 0) return std::nullopt;
  return converted;
}

std::optional<size_t> toUtf8(std::u16string_view units, char* bytes, size_t room) {
  return convertSized(units.size(), [&](int size) {
    return WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(units.data()), size,
                               bytes, static_cast<int>(room), nullptr, nullptr);
  });
}

}  // namespace

std::optional<size_t> decodeUtf8(std::string_view bytes, char16_t* units) {
  return convertSized(bytes.size(), [&](int size) {
    // The caller must provide as many units as there are bytes. That is enough: the three bytes of
    // "€" give one unit, the four of an emoji give two.
    return MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(units),
                               size);
  });
}

std::optional<size_t> decodeUtf8Path(std::string_view bytes, char16_t* units) {
  return decodeUtf8(bytes, units);
}

// With a room of 0 the system writes nothing, so the null pointer stays unused, and it returns the
// size to pass to encodeUtf8.
std::optional<size_t> measureUtf8(std::u16string_view units) { return toUtf8(units, nullptr, 0); }

void encodeUtf8(std::u16string_view units, char* bytes, size_t size) { toUtf8(units, bytes, size); }

void lowerCase(char16_t* text) { CharLowerW(reinterpret_cast<wchar_t*>(text)); }

}  // namespace trandel::platform
