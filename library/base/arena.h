// Memory for many small things that all go in one step.
#pragma once

#include "base/array.h"

namespace trandel {

class Arena {
 public:
  // Uninitialised room for `count` items, whose destructors will never run.
  template <class Item>
  [[nodiscard]] Item* allocate(size_t count) {
    static_assert(alignof(Item) <= alignof(Word));
    if (count > PTRDIFF_MAX / sizeof(Item)) return nullptr;
    const size_t words = (count * sizeof(Item) + sizeof(Word) - 1) / sizeof(Word);
    // Not ">": room for no items needs a block too, since null means failure.
    if (words >= room_ && !addBlock(words)) return nullptr;
    room_ -= words;
    return reinterpret_cast<Item*>(std::exchange(next_, next_ + words));
  }

 private:
  struct Word {
    alignas(void*) std::byte bytes[sizeof(void*)];
  };

  [[nodiscard]] bool addBlock(size_t words) {
    constexpr size_t usualWords = 32768 / sizeof(Word);
    Array<Word> block;
    if (!block.extend(std::max(words, usualWords)) || !blocks_.push(std::move(block))) return false;
    next_ = blocks_.back().begin();
    room_ = blocks_.back().size();
    return true;
  }

  Array<Array<Word>> blocks_;
  Word* next_ = nullptr;
  size_t room_ = 0;
};

}  // namespace trandel
