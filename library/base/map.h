// The library's hash map, from texts to values. Nothing is ever removed from it.
#pragma once

#include "base/text_pool.h"

namespace trandel {

// The hash, the number of buckets and the walk order are fixed: together they decide which
// languages a host finds loaded after td_init has stopped at a bad file.
constexpr size_t bucketCount = 512;

inline uint32_t hashOf(TextView key) {
  uint32_t hash = 0;
  for (const char16_t unit : key) hash = hash * 65599 + unit;
  return hash;
}

// A pointer to a value is valid until the map changes.
template <class Value>
class Map {
 public:
  // Null when the key is missing.
  Value* find(TextView key) { return find(key, hashOf(key)); }

  // A missing key is inserted first, with an empty value.
  [[nodiscard]] Value* findOrInsert(TextView key) {
    const uint32_t hash = hashOf(key);
    if (Value* value = find(key, hash)) return value;

    if (chains_.empty() && !chains_.extend(bucketCount)) return nullptr;
    Chain& chain = chains_[hash % bucketCount];
    const std::optional<TextId> id = chain.reserve(1) ? keys_.add(key) : std::nullopt;
    return id && chain.push({hash, *id, Value()}) ? &chain.back().value : nullptr;
  }

  // Visits the values bucket by bucket, within a bucket the newest first. Stops, and returns false,
  // as soon as `visit` does.
  template <class Visit>
  bool walk(Visit visit) {
    for (Chain& chain : chains_) {
      for (size_t index = chain.size(); index-- > 0;) {
        if (!visit(chain[index].value)) return false;
      }
    }
    return true;
  }

  [[nodiscard]] bool reserveKeys(size_t room) { return keys_.reserve(room); }

  [[nodiscard]] bool shrinkToFit() {
    for (Chain& chain : chains_) {
      if (!chain.shrinkToFit()) return false;
    }
    return keys_.shrinkToFit();
  }

 private:
  struct Element {
    uint32_t hash;
    TextId key;
    Value value;
  };

  // With so few buckets chains get long. Each is one array, newest last, so that a search runs
  // over the hashes and touches just one key.
  using Chain = Array<Element>;

  Value* find(TextView key, uint32_t hash) {
    if (chains_.empty()) return nullptr;
    for (Element& element : chains_[hash % bucketCount]) {
      if (element.hash != hash) continue;
      // Unlike the == of two views, std::equal comes down to memcmp.
      const TextView own = keys_[element.key];
      if (std::equal(own.begin(), own.end(), key.begin(), key.end())) return &element.value;
    }
    return nullptr;
  }

  Array<Chain> chains_;  // made with the first element, so an empty map needs no memory
  TextPool<Heap::tables> keys_;
};

}  // namespace trandel
