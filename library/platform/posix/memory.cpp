/*
 * Serves all heaps from the C allocator, so destroying one frees no blocks; each needs its own
 * release.
 */
#include <cstdlib>

#include "platform/platform.h"

namespace trandel::platform {

void createHeap(Heap /*heap*/) {}

void destroyHeap(Heap /*heap*/) {}

void* reallocate(Heap /*heap*/, void* block, size_t size) { return std::realloc(block, size); }

void release(Heap /*heap*/, void* block) { std::free(block); }

}  // namespace trandel::platform
