/*
 * Provides the module calls, file extension, slot exhaustion and the small thread on top of the
 * Windows API. SmallThread passes a `work` pointer to its thread between two events: `asked` wakes
 * it, `done` reports back, and a null pointer makes it leave its loop.
 */
#include <malloc.h>
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "support/system.h"

void* loadModule(const std::string& path) { return LoadLibraryA(path.c_str()); }

void* findExport(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void unloadModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

bool isModuleLoaded(const std::string& path) {
  // Only the file name is looked up, so a loaded module of that name counts whatever directory
  // `path` gives.
  return GetModuleHandleW(std::filesystem::path(path).filename().c_str()) != nullptr;
}

void extendFile(const std::filesystem::path& path, uint64_t size) {
  // If the file can't be opened, SetFilePointerEx fails on the invalid handle, so that case ends
  // in the same exception.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  const bool extended = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  if (!extended) throw std::runtime_error("the file was not extended");
}

size_t withoutThreadSlots(const std::function<void()>& work) {
  std::vector<DWORD> slots;
  for (DWORD slot = 0; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
  work();
  for (const DWORD slot : slots) TlsFree(slot);
  return slots.size();
}

struct SmallThread::Parts {
  HANDLE thread;
  HANDLE asked;
  HANDLE done;
  const std::function<void()>* work;

  static DWORD WINAPI serve(void* argument) {
    // The system may give more stack than was asked for, so the excess is used up first.
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(&stack, &stack, sizeof stack);
    // AllocationBase is the lowest address of the reserved stack, so this is what is left below
    // this frame. With 256 KiB reserved, _alloca takes a little under 128 KiB and leaves about 128
    // KiB for the work.
    const size_t room = uintptr_t(&stack) - uintptr_t(stack.AllocationBase);
    *static_cast<volatile char*>(_alloca(room - stackSize)) = 0;

    Parts& parts = *static_cast<Parts*>(argument);
    while (WaitForSingleObject(parts.asked, INFINITE) == WAIT_OBJECT_0 && parts.work != nullptr) {
      (*parts.work)();
      SetEvent(parts.done);
    }
    return 0;
  }
};

SmallThread::SmallThread() : parts_(std::make_unique<Parts>()) {
  // Both events reset themselves when a wait ends, so one SetEvent allows exactly one round.
  parts_->asked = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  parts_->done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  // Twice the size is reserved so that `room` in serve exceeds stackSize; otherwise the
  // subtraction there would wrap around.
  parts_->thread = CreateThread(nullptr, 2 * stackSize, Parts::serve, parts_.get(),
                                STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (parts_->thread == nullptr) throw std::runtime_error("no thread");
}

SmallThread::~SmallThread() {
  parts_->work = nullptr;
  SetEvent(parts_->asked);
  WaitForSingleObject(parts_->thread, INFINITE);
  for (HANDLE handle : {parts_->thread, parts_->asked, parts_->done}) CloseHandle(handle);
}

void SmallThread::run(const std::function<void()>& work) {
  parts_->work = &work;
  SetEvent(parts_->asked);
  WaitForSingleObject(parts_->done, INFINITE);
}
