// A growable array that reports lack of memory instead of throwing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace trandel {

using platform::Heap;

// Whatever returns false has run out of memory and changed nothing.
// Growing moves the items byte by byte, so an item must not point into itself.
template <class Item, Heap heap = Heap::tables>
class Array {
 public:
  using View = std::basic_string_view<Item>;

  Array() = default;
  Array(Array&& other) noexcept { swap(other); }
  Array& operator=(Array&& other) noexcept {
    Array(std::move(other)).swap(*this);
    return *this;
  }
  ~Array() {
    clear();
    platform::release(heap, items_);
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  Item* begin() { return items_; }
  Item* end() { return items_ + size_; }
  const Item* begin() const { return items_; }
  const Item* end() const { return items_ + size_; }
  Item& operator[](size_t index) { return items_[index]; }
  Item& back() { return items_[size_ - 1]; }
  View view() const { return {items_, size_}; }

  // Makes room for `count` more items.
  [[nodiscard]] bool reserve(size_t count) { return count <= capacity_ - size_ || grow(count); }

  // Adds `count` items. Plain values among them are left for the caller to write.
  [[nodiscard]] bool extend(size_t count) {
    if (!reserve(count)) return false;
    std::uninitialized_default_construct_n(end(), count);
    size_ += count;
    return true;
  }

  [[nodiscard]] bool push(Item item) {
    if (!reserve(1)) return false;
    new (end()) Item(std::move(item));
    ++size_;
    return true;
  }

  // `items` lie outside this array.
  [[nodiscard]] bool append(View items) {
    if (!reserve(items.size())) return false;
    std::copy(items.begin(), items.end(), end());
    size_ += items.size();
    return true;
  }

  // These keep the memory, for reuse.
  void clear() { truncate(0); }
  void truncate(size_t size) {
    std::destroy(items_ + size, end());
    size_ = size;
  }

  [[nodiscard]] bool shrinkToFit() { return empty() || size_ == capacity_ || setCapacity(size_); }

  void swap(Array& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  bool grow(size_t count) {
    constexpr size_t most = PTRDIFF_MAX / sizeof(Item);
    constexpr size_t least = 4;
    if (count > most - size_) return false;
    return setCapacity(std::max({size_ + count, std::min(2 * capacity_, most), least}));
  }

  bool setCapacity(size_t capacity) {
    void* block = platform::reallocate(heap, items_, capacity * sizeof(Item));
    if (block == nullptr) return false;
    items_ = static_cast<Item*>(block);
    capacity_ = capacity;
    return true;
  }

  Item* items_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace trandel
