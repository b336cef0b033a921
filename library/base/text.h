// Texts: strings of 16-bit units, the one form that the library works in.
//
// Throughout the library, false or null from a [[nodiscard]] function means that memory ran out,
// unless its comment says otherwise.
#pragma once

#include <string_view>

#include "base/array.h"

namespace trandel {

using Text = Array<char16_t, Heap::strings>;
using TextView = std::u16string_view;

// Takes everything up to the first `separator`, or else to the end, off the front of `text`. The
// separator goes too, but is no part of the field.
template <class Unit>
std::basic_string_view<Unit> takeField(std::basic_string_view<Unit>& text, Unit separator) {
  const size_t size = std::min(text.find(separator), text.size());
  const std::basic_string_view<Unit> field(text.data(), size);
  text.remove_prefix(std::min(size + 1, text.size()));
  return field;
}

// Decodes `bytes` onto the end of `text`, which a failure leaves as it was.
[[nodiscard]] inline bool appendUtf8(Text& text, std::string_view bytes) {
  const size_t start = text.size();
  if (!text.extend(bytes.size())) return false;
  const std::optional<size_t> size = platform::decodeUtf8(bytes, text.begin() + start);
  text.truncate(start + size.value_or(0));
  return size.has_value();
}

}  // namespace trandel
