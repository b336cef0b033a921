#include <windows.h>

#include "platform/platform.h"
#include "platform/windows/threads.h"

namespace {

BOOL dllEntry(HINSTANCE /*module*/, DWORD reason, void* reserved) {
  // When the process exits, Windows has killed its other threads wherever they were, perhaps in
  // the middle of one of our heaps. The memory is about to go anyway, so it is left alone.
  const bool processExits = reserved != nullptr;

  if (reason == DLL_PROCESS_ATTACH) trandel::initLibrary();
  if (reason == DLL_PROCESS_DETACH && !processExits) trandel::endLibrary();

  // The system's loader lock keeps this apart from the unloading.
  if (reason == DLL_THREAD_DETACH) trandel::platform::releaseThreadBlock();
  return TRUE;
}

}  // namespace

// The name under which the compiler's start-up code looks for the entry point.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved) {
  return dllEntry(module, reason, reserved);
}
