// Redirects the allocating functions in a DLL's import table.
#include <malloc.h>
#include <windows.h>

#include <cstdlib>
#include <map>

#include "support/allocations.h"
#include "support/system.h"

namespace {

using allocations::intercept;

// _msize does not accept null, and a block that does not exist counts as 0.
size_t sizeInRuntime(void* block) { return block != nullptr ? _msize(block) : 0; }

void* watchedRealloc(void* block, size_t size) {
  const auto allocate = [&] { return std::realloc(block, size); };
  // The old size is read before the block can move: growing from 100 to 250 bytes adds 150. When
  // the rule says fail, realloc is not called, so the old block and the count stay as they are.
  return intercept(sizeInRuntime(block), size, allocate, sizeInRuntime);
}

void* watchedMalloc(size_t size) { return watchedRealloc(nullptr, size); }

void watchedFree(void* block) {
  // The size can be read only while the block still exists.
  allocations::bytesInUse -= static_cast<std::ptrdiff_t>(sizeInRuntime(block));
  std::free(block);
}

void* WINAPI watchedHeapReAlloc(HANDLE heap, DWORD flags, void* block, SIZE_T size) {
  const auto sizeOf = [&](void* any) { return any != nullptr ? HeapSize(heap, 0, any) : 0; };
  const auto allocate = [&] {
    // Unlike realloc, HeapReAlloc does not allocate when given null, so watchedHeapAlloc's calls
    // end in HeapAlloc.
    return block != nullptr ? HeapReAlloc(heap, flags, block, size) : HeapAlloc(heap, flags, size);
  };
  return intercept(sizeOf(block), size, allocate, sizeOf);
}

void* WINAPI watchedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
  return watchedHeapReAlloc(heap, flags, nullptr, size);
}

BOOL WINAPI watchedHeapFree(HANDLE heap, DWORD flags, void* block) {
  allocations::bytesInUse -= static_cast<std::ptrdiff_t>(HeapSize(heap, 0, block));
  return HeapFree(heap, flags, block);
}

// A heap counts as one byte, so that one which is never destroyed shows as a leak.
HANDLE WINAPI watchedHeapCreate(DWORD options, SIZE_T initial, SIZE_T most) {
  const auto create = [&] { return HeapCreate(options, initial, most); };
  return intercept(0, initial, create, [](HANDLE) { return size_t{1}; });
}

BOOL WINAPI watchedHeapDestroy(HANDLE heap) {
  --allocations::bytesInUse;
  return HeapDestroy(heap);
}

template <class Thing>
Thing* at(void* module, uintptr_t offset) {
  // Offsets in a loaded module count from its base address, which is also its handle.
  return reinterpret_cast<Thing*>(static_cast<char*>(module) + offset);
}

// Two tables run side by side: one has the names, the other the addresses that the loader filled
// in. Only this module's table changes, so the tests' own calls are not counted.
void redirect(void* module, const IMAGE_IMPORT_DESCRIPTOR& imports) {
  static const std::map<std::string, void*> hooks = {
      {"malloc", reinterpret_cast<void*>(watchedMalloc)},
      {"realloc", reinterpret_cast<void*>(watchedRealloc)},
      {"free", reinterpret_cast<void*>(watchedFree)},
      {"HeapAlloc", reinterpret_cast<void*>(watchedHeapAlloc)},
      {"HeapReAlloc", reinterpret_cast<void*>(watchedHeapReAlloc)},
      {"HeapFree", reinterpret_cast<void*>(watchedHeapFree)},
      {"HeapCreate", reinterpret_cast<void*>(watchedHeapCreate)},
      {"HeapDestroy", reinterpret_cast<void*>(watchedHeapDestroy)},
  };
  auto* address = at<void*>(module, imports.FirstThunk);
  for (auto* name = at<uintptr_t>(module, imports.OriginalFirstThunk); *name != 0;
       ++name, ++address) {
    // The entry leads to a number followed by the name, and offsetof skips the number.
    const auto hook = hooks.find(at<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
    if (hook == hooks.end()) continue;
    DWORD protection = 0;
    // The loader may have left the table read-only, and writing to it would then crash.
    VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
    *address = hook->second;
  }
}

}  // namespace

void allocations::excuseLeak(const void* /*address*/) {}

// Library start has already run when LoadLibrary returns. So it is undone, and run again.
void* loadWatchedModule(const std::string& path) {
  void* module = loadModule(path);
  if (module == nullptr) return nullptr;
  const auto headers = static_cast<uintptr_t>(at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const IMAGE_OPTIONAL_HEADER& image = at<IMAGE_NT_HEADERS>(module, headers)->OptionalHeader;
  auto* entry = at<BOOL WINAPI(void*, DWORD, void*)>(module, image.AddressOfEntryPoint);

  // What the first start allocated is released here by the real functions. After the hooks are in,
  // freeing it would lower a count that it never raised.
  entry(module, DLL_PROCESS_DETACH, nullptr);
  const DWORD table = image.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  // An entry without a name ends the list.
  for (auto* imports = at<IMAGE_IMPORT_DESCRIPTOR>(module, table); imports->Name != 0; ++imports) {
    redirect(module, *imports);
  }
  // With this set, a FailWhen rule also applies to the library's start.
  allocations::insideLibrary = true;
  const BOOL started = entry(module, DLL_PROCESS_ATTACH, nullptr);
  allocations::insideLibrary = false;
  // A start that fails gives null, as a failed load does, and Library's constructor throws on it.
  return started != FALSE ? module : nullptr;
}
