// Many texts end to end in one block, each known by a number half the size of a pointer.
#pragma once

#include <optional>

#include "base/text.h"

namespace trandel {

// Where a text starts in its pool.
using TextId = uint32_t;

// The empty text takes no room, and is in every pool.
constexpr TextId emptyTextId = 0;

// In a pool each text has its size in the unit before it. One too long for that has a zero on both
// sides.
inline bool isLong(TextView text) { return text.size() > UINT16_MAX; }

// The units that `text` adds to a pool.
inline size_t roomFor(TextView text) {
  if (text.empty()) return 0;
  return text.size() + (isLong(text) ? 2 : 1);
}

template <Heap heap>
class TextPool {
 public:
  // Gives nothing when memory ran out.
  [[nodiscard]] std::optional<TextId> add(TextView text) {
    if (text.empty()) return emptyTextId;
    const size_t start = units_.size();
    if (start >= UINT32_MAX || !units_.extend(roomFor(text))) return std::nullopt;
    units_[start] = isLong(text) ? 0 : static_cast<char16_t>(text.size());
    std::copy(text.begin(), text.end(), &units_[start + 1]);
    if (isLong(text)) units_.back() = 0;
    return static_cast<TextId>(start + 1);
  }

  // Valid until the pool changes.
  TextView operator[](TextId id) const {
    if (id == emptyTextId) return {};
    const char16_t* text = units_.begin() + id;
    return text[-1] != 0 ? TextView(text, text[-1]) : TextView(text);
  }

  // In units, with all that stands between the texts.
  size_t size() const { return units_.size(); }

  // After this, adding texts of up to `size` in all can't fail.
  [[nodiscard]] bool reserve(size_t size) { return units_.reserve(size); }

  [[nodiscard]] bool shrinkToFit() { return units_.shrinkToFit(); }

 private:
  Array<char16_t, heap> units_;
};

}  // namespace trandel
