#include "base/key_table.h"

namespace trandel {

bool KeyTable::store(TextView key, TextView text) {
  // The text goes first, so that a key never appears without it.
  const std::optional<TextId> added = texts_.add(text);
  TextId* id = added ? textIds_.findOrInsert(key) : nullptr;
  if (id == nullptr) {
    hasUnusedTexts_ = true;  // the new one, if it got in
    return false;
  }
  if (*id != emptyTextId) hasUnusedTexts_ = true;  // the old one
  *id = *added;
  return true;
}

bool KeyTable::pack() {
  if (hasUnusedTexts_ && !dropUnusedTexts()) return false;
  return texts_.shrinkToFit() && textIds_.shrinkToFit();
}

bool KeyTable::dropUnusedTexts() {
  TextPool<Heap::strings> used;
  if (!used.reserve(texts_.size())) return false;
  textIds_.walk([&](TextId& id) {
    id = used.add(texts_[id]).value_or(emptyTextId);  // the room is there, so it never fails
    return true;
  });
  texts_ = std::move(used);
  hasUnusedTexts_ = false;
  return true;
}

}  // namespace trandel
