#include <windows.h>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

// A fiber-local slot, because that is the kind which gives notice of a thread's end.
DWORD slot;
void (*threadEndHandler)(void*);

void WINAPI noticeThreadEnd(void* value) {
  if (value != nullptr) threadEndHandler(value);
}

}  // namespace

bool createThreadSlot(void (*onThreadEnd)(void*)) {
  threadEndHandler = onThreadEnd;
  slot = FlsAlloc(noticeThreadEnd);
  return slot != FLS_OUT_OF_INDEXES;
}

void deleteThreadSlot() { FlsFree(slot); }

void* threadValue() { return FlsGetValue(slot); }

bool setThreadValue(void* value) { return FlsSetValue(slot, value) != FALSE; }

uintptr_t threadId() { return GetCurrentThreadId(); }

}  // namespace trandel::platform
