// The program's own malloc, which every library in the process then uses.
#include <dlfcn.h>
#include <malloc.h>
#include <sys/auxv.h>

#include <cerrno>
#include <utility>

#include "support/allocations.h"
#include "support/system.h"

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_realloc(void*, size_t);
void* __libc_calloc(size_t, size_t);
void __libc_free(void*);

// These exist under AddressSanitizer, and take the place of the C library's.
[[gnu::weak]] void* __interceptor_malloc(size_t);
[[gnu::weak]] void* __interceptor_realloc(void*, size_t);
[[gnu::weak]] void* __interceptor_calloc(size_t, size_t);
[[gnu::weak]] void __interceptor_free(void*);

[[gnu::weak]] void __lsan_ignore_object(const void*);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace {

// AddressSanitizer allocates while it starts, and can't yet be asked for a block's size. The same
// reason keeps this file from being sanitized.
volatile bool started = false;

[[gnu::constructor]] void start() { started = true; }

size_t sizeOf(void* block) { return started ? malloc_usable_size(block) : 0; }

thread_local const std::function<void()>* workAtNextFree;

bool loading = false;

// How the dynamic loader copes with lack of memory is not ours to test.
bool isLoader(const void* caller) {
  Dl_info info{};
  return loading && dladdr(caller, &info) != 0 &&
         reinterpret_cast<uintptr_t>(info.dli_fbase) == getauxval(AT_BASE);
}

template <class Allocate>
void* watch(const void* caller, void* old, size_t size, Allocate allocate) {
  const auto* rule = allocations::currentRule;
  const bool exempt = isLoader(caller);
  if (exempt) allocations::currentRule = nullptr;
  void* block = allocations::intercept(sizeOf(old), size, allocate, sizeOf);
  if (exempt) allocations::currentRule = rule;
  if (block == nullptr) errno = ENOMEM;
  return block;
}

}  // namespace

void* malloc(size_t size) noexcept {
  const auto real = __interceptor_malloc != nullptr ? __interceptor_malloc : __libc_malloc;
  return watch(__builtin_return_address(0), nullptr, size, [&] { return real(size); });
}

void* realloc(void* block, size_t size) noexcept {
  const auto real = __interceptor_realloc != nullptr ? __interceptor_realloc : __libc_realloc;
  return watch(__builtin_return_address(0), block, size, [&] { return real(block, size); });
}

void* calloc(size_t count, size_t size) noexcept {
  const auto real = __interceptor_calloc != nullptr ? __interceptor_calloc : __libc_calloc;
  return watch(__builtin_return_address(0), nullptr, count * size,
               [&] { return real(count, size); });
}

void free(void* block) noexcept {
  if (block != nullptr && workAtNextFree != nullptr) (*std::exchange(workAtNextFree, nullptr))();
  allocations::bytesInUse -= static_cast<std::ptrdiff_t>(sizeOf(block));
  (__interceptor_free != nullptr ? __interceptor_free : __libc_free)(block);
}

void allocations::excuseLeak(const void* address) {
  if (__lsan_ignore_object != nullptr) __lsan_ignore_object(address);
}

void allocations::atNextFree(const std::function<void()>* work) { workAtNextFree = work; }

void* loadWatchedModule(const std::string& path) {
  loading = true;
  allocations::insideLibrary = true;
  void* module = loadModule(path);
  allocations::insideLibrary = false;
  loading = false;
  return module;
}
