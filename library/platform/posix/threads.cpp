#include <pthread.h>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

// Not a C++ thread_local: one with a destructor would keep the library from ever unloading.
pthread_key_t slot;

}  // namespace

bool createThreadSlot(void (*onThreadEnd)(void*)) {
  return pthread_key_create(&slot, onThreadEnd) == 0;
}

void deleteThreadSlot() { pthread_key_delete(slot); }

void* threadValue() { return pthread_getspecific(slot); }

bool setThreadValue(void* value) { return pthread_setspecific(slot, value) == 0; }

uintptr_t threadId() { return uintptr_t(pthread_self()); }

}  // namespace trandel::platform
