// A watch on the allocations of the library, Expat and PCRE, which can also make them fail.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace allocations {

// Only the difference between two readings means anything.
inline std::atomic<std::ptrdiff_t> bytesInUse;

// Set while the library runs, so that the tests' own allocations never fail.
inline std::atomic<bool> insideLibrary;

inline const std::function<bool(size_t)>* currentRule;

// While one of these exists, it decides which of the library's allocations fail.
class FailWhen {
 public:
  explicit FailWhen(std::function<bool(size_t size)> rule) : rule_(std::move(rule)) {
    currentRule = &rule_;
  }
  FailWhen(const FailWhen&) = delete;
  FailWhen& operator=(const FailWhen&) = delete;
  ~FailWhen() { currentRule = nullptr; }

 private:
  std::function<bool(size_t)> rule_;
};

// How many more bytes are in use after `work` than before.
template <class Work>
std::ptrdiff_t growthOver(Work work) {
  const std::ptrdiff_t before = bytesInUse;
  work();
  return bytesInUse - before;
}

// Tells LeakSanitizer, if it runs, that the block around `address` will be left behind on purpose.
void excuseLeak(const void* address);

// Not on Windows. Has `work` run when the calling thread next frees a block, just before it does.
void atNextFree(const std::function<void()>* work);

// For the platforms' hooks: runs `allocate` in place of a block of `oldSize`, unless it is to fail.
template <class Allocate, class SizeOf>
void* intercept(size_t oldSize, size_t size, Allocate allocate, SizeOf sizeOf) {
  if (currentRule != nullptr && insideLibrary.exchange(false)) {
    const bool fails = (*currentRule)(size);
    insideLibrary = true;
    if (fails) return nullptr;
  }
  void* block = allocate();
  if (block != nullptr) bytesInUse += static_cast<std::ptrdiff_t>(sizeOf(block) - oldSize);
  return block;
}

}  // namespace allocations
