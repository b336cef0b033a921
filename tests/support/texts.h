// The tests write their texts in UTF-8. A surrogate on its own is written in its three-byte form.
#pragma once

#include <string>
#include <string_view>

inline const std::string loneHighSurrogate = "\xED\xA0\x80";
inline const std::string loneLowSurrogate = "\xED\xB0\x80";
inline const std::string replacementCharacter = "\xEF\xBF\xBD";

// These share no code with the library, and expect well-formed input but for lone surrogates.
std::u16string widen(std::string_view bytes);
std::string narrow(std::u16string_view units);

std::string repeat(std::string_view text, size_t times);
