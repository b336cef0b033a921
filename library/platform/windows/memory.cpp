#include <windows.h>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

constexpr size_t initialHeapSize = 4096;

HANDLE privateHeaps[3];

HANDLE& privateHeap(Heap heap) { return privateHeaps[static_cast<size_t>(heap)]; }

// Library start can't report a failure, so a heap that could not be created has a substitute.
HANDLE handleOf(Heap heap) {
  return privateHeap(heap) != nullptr ? privateHeap(heap) : GetProcessHeap();
}

}  // namespace

void createHeap(Heap heap) { privateHeap(heap) = HeapCreate(0, initialHeapSize, 0); }

void destroyHeap(Heap heap) {
  if (privateHeap(heap) != nullptr) HeapDestroy(privateHeap(heap));
  privateHeap(heap) = nullptr;
}

void* reallocate(Heap heap, void* block, size_t size) {
  if (block == nullptr) return HeapAlloc(handleOf(heap), 0, size);
  return HeapReAlloc(handleOf(heap), 0, block, size);
}

void release(Heap heap, void* block) {
  if (block != nullptr) HeapFree(handleOf(heap), 0, block);
}

}  // namespace trandel::platform
