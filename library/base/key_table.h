// One language's keys and texts, and the catalogue of all languages.
#pragma once

#include "base/map.h"

namespace trandel {

class KeyTable {
 public:
  // Nothing when the key is missing. The text is valid until the table changes.
  std::optional<TextView> find(TextView key) {
    const TextId* id = textIds_.find(key);
    return id != nullptr ? std::optional(texts_[*id]) : std::nullopt;
  }

  // The last text stored for a key wins. A failure leaves the key as it was, or missing.
  [[nodiscard]] bool store(TextView key, TextView text);

  // Takes the room for many keys and texts at once, each counted by roomFor.
  [[nodiscard]] bool reserve(size_t keyRoom, size_t textRoom) {
    return textIds_.reserveKeys(keyRoom) && texts_.reserve(textRoom);
  }

  // Gives back the memory of replaced texts, and the room that was kept for growing.
  [[nodiscard]] bool pack();

 private:
  [[nodiscard]] bool dropUnusedTexts();

  Map<TextId> textIds_;
  TextPool<Heap::strings> texts_;
  bool hasUnusedTexts_ = false;
};

// By language code.
using Catalogue = Map<KeyTable>;

}  // namespace trandel
