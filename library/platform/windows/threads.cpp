#include "platform/windows/threads.h"

#include <windows.h>

#include <utility>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

// Not a fiber-local slot: its value would go with a fiber, while the thread lives on.
DWORD slot = TLS_OUT_OF_INDEXES;

}  // namespace

bool createThreadSlot() {
  slot = TlsAlloc();
  return slot != TLS_OUT_OF_INDEXES;
}

void deleteThreadSlot() {
  releaseThreadBlock();
  TlsFree(std::exchange(slot, TLS_OUT_OF_INDEXES));
}

void* threadBlock() { return TlsGetValue(slot); }

bool setThreadBlock(void* block) { return TlsSetValue(slot, block) != FALSE; }

void releaseThreadBlock() {
  // The slot is emptied, because an ending thread may yet call again.
  void* block = slot != TLS_OUT_OF_INDEXES ? threadBlock() : nullptr;
  if (block != nullptr && setThreadBlock(nullptr)) release(Heap::strings, block);
}

uintptr_t threadId() { return GetCurrentThreadId(); }

}  // namespace trandel::platform
