// Many texts end to end in one block, each known by a number half the size of a pointer.
#pragma once

#include <optional>

#include "base/text.h"

namespace trandel {

// Where a text starts in its pool, counted from 1.
using TextId = uint32_t;

// The empty text takes no room, and is in every pool.
constexpr TextId emptyTextId = 0;

template <Heap heap>
class TextPool {
 public:
  // `text` holds no zero unit. Gives nothing when memory ran out.
  [[nodiscard]] std::optional<TextId> add(TextView text) {
    if (text.empty()) return emptyTextId;
    const size_t start = units_.size();
    if (start >= UINT32_MAX || !units_.extend(text.size() + 1)) return std::nullopt;
    *std::copy(text.begin(), text.end(), &units_[start]) = 0;
    return static_cast<TextId>(start + 1);
  }

  // Valid until the pool changes.
  TextView operator[](TextId id) const {
    return id == emptyTextId ? TextView() : TextView(units_.begin() + (id - 1));
  }

  // Texts and terminators together.
  size_t size() const { return units_.size(); }

  // After this, adding texts of up to `size` in all can't fail.
  [[nodiscard]] bool reserve(size_t size) { return units_.reserve(size); }

  [[nodiscard]] bool shrinkToFit() { return units_.shrinkToFit(); }

 private:
  Array<char16_t, heap> units_;
};

}  // namespace trandel
