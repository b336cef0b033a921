// What the tests need from the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

void* loadModule(const std::string& path);
void* findExport(void* module, const char* name);
void unloadModule(void* module);
bool isModuleLoaded(const std::string& path);

// Like loadModule, but from library start on, the module's allocations go past `allocations`.
void* loadWatchedModule(const std::string& path);

// Lengthens a file without writing to it.
void extendFile(const std::filesystem::path& path, uint64_t size);

// Runs `work` while the process has no thread-local slot left, and returns how many there were.
size_t withoutThreadSlots(const std::function<void()>& work);

// A thread with 128 KiB of stack. It lives, idle between the calls of run, until it is destroyed.
class SmallThread {
 public:
  SmallThread();
  SmallThread(const SmallThread&) = delete;
  SmallThread& operator=(const SmallThread&) = delete;
  ~SmallThread();

  // Returns when the thread has done `work`.
  void run(const std::function<void()>& work);

 private:
  static constexpr size_t stackSize = 128 * size_t{1024};

  struct Parts;
  std::unique_ptr<Parts> parts_;
};
