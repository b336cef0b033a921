// A zero-terminated string to hand to the system.
#pragma once

#include <algorithm>
#include <memory>

#include "platform/platform.h"

namespace trandel::platform {

struct ReleaseString {
  void operator()(void* block) const { release(Heap::strings, block); }
};

template <class Unit>
using CString = std::unique_ptr<Unit[], ReleaseString>;

// Room for `size` units and the terminator, all zero. Null when memory ran out.
template <class Unit>
CString<Unit> makeCString(size_t size) {
  auto* units = static_cast<Unit*>(reallocate(Heap::strings, nullptr, (size + 1) * sizeof(Unit)));
  if (units != nullptr) std::fill_n(units, size + 1, Unit{});
  return CString<Unit>(units);
}

}  // namespace trandel::platform
