#include <pthread.h>

#include <cstdlib>

#include "platform/platform.h"

namespace trandel::platform {
namespace {

// Not a C++ thread_local: one with a destructor would keep the library from ever unloading.
pthread_key_t slot;

}  // namespace

// The destructor must be the C library's own code: ours can be unloaded under a thread that is
// ending, and no waiting closes that gap.
bool createThreadSlot() { return pthread_key_create(&slot, std::free) == 0; }

void deleteThreadSlot() {
  std::free(threadBlock());
  pthread_key_delete(slot);
}

void* threadBlock() { return pthread_getspecific(slot); }

bool setThreadBlock(void* block) { return pthread_setspecific(slot, block) == 0; }

uintptr_t threadId() { return uintptr_t(pthread_self()); }

}  // namespace trandel::platform
