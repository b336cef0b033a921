/*
 * Pins down the hash values, the walking order and the handling of collisions in the map.
 */
#include "base/map.h"

#include <doctest/doctest.h>

#include "support/texts.h"

using namespace trandel;

TEST_CASE("the hash wraps at 32 bits and takes units unsigned") {
  // 101 * 65599 + 110, from the units of "en".
  CHECK(hashOf(u"en") == 6625609);
  CHECK(hashOf(u"en_GB") == 4181590033);
  CHECK(hashOf(u"\xFFFF") == 65535);
}

TEST_CASE("a map is walked by bucket, and within one from the newest") {
  Map<const char*> map;
  // The second "en" finds the existing entry, so it is walked once and keeps its place behind the
  // newer "EN".
  for (const char* key : {"fr", "en", "de", "EN", "", "en"}) *map.findOrInsert(widen(key)) = key;
  std::string order;
  map.walk([&](const char* key) {
    order.append("[").append(key).append("]");
    return true;
  });
  CHECK(order == "[][de][EN][en][fr]");
}

TEST_CASE("keys with the same hash stay apart") {
  const TextView first = u"\x0001\x0002\x0003";
  // The same number, written in two other digits of base 65599.
  const uint32_t hash = hashOf(first);
  // The hash of `first` wraps to 8392706, which is 127 * 65599 + 61633, so both digits fit in a
  // unit.
  const char16_t second[] = {char16_t(hash / 65599), char16_t(hash % 65599), 0};
  REQUIRE(hashOf(second) == hash);

  Map<int> map;
  *map.findOrInsert(first) = 1;
  CHECK(map.find(second) == nullptr);
  *map.findOrInsert(second) = 2;
  CHECK(*map.find(first) == 1);
  CHECK(*map.find(second) == 2);
}
