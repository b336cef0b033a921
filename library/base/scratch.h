// Room for a text that one call makes and drops.
#pragma once

#include "base/text.h"

namespace trandel {

// A short text lies in the object itself, so that a lookup seldom allocates.
class Scratch {
 public:
  // Uninitialised room for `size` units, in place of what the scratch held.
  [[nodiscard]] char16_t* room(size_t size) {
    if (size <= std::size(short_)) return short_;
    long_.clear();
    return long_.extend(size) ? long_.begin() : nullptr;
  }

 private:
  char16_t short_[256];
  Text long_;
};

// A copy of `text` in lower case, by the platform's mapping. It lies in `scratch`.
[[nodiscard]] inline std::optional<TextView> lowered(TextView text, Scratch& scratch) {
  char16_t* units = scratch.room(text.size() + 1);
  if (units == nullptr) return std::nullopt;
  *std::copy(text.begin(), text.end(), units) = 0;
  platform::lowerCase(units);
  return TextView(units, text.size());
}

}  // namespace trandel
