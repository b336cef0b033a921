// All that the library needs from the operating system. The build picks the sources behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace trandel {

// The one thing that the platform needs in return: its load and unload hooks call these.
void initLibrary();
void endLibrary();

}  // namespace trandel

namespace trandel::platform {

// ---- Memory ----

// Private heaps on Windows; elsewhere all three stand for the C library's allocator.
enum class Heap { tables, strings, blocks };

void createHeap(Heap heap);
void destroyHeap(Heap heap);

// Like realloc: a null `block` asks for a new one, and a null result leaves `block` as it was.
[[nodiscard]] void* reallocate(Heap heap, void* block, size_t size);
void release(Heap heap, void* block);

// ---- Threads ----

// The one thread-local slot, where each thread may keep a block of the string heap. The block is
// released when its thread ends, which may be at any moment. False when no slot is left.
[[nodiscard]] bool createThreadSlot();

// Releases the calling thread's block. Those of other threads are forgotten.
void deleteThreadSlot();

void* threadBlock();
[[nodiscard]] bool setThreadBlock(void* block);

// Differs between any two threads that are alive.
uintptr_t threadId();

// ---- Characters ----
// Malformed text is no failure: each platform has its own way with it. A conversion gives no size
// only for a text that is too long for the system.

// Writes at most one unit for each byte, and returns how many.
std::optional<size_t> decodeUtf8(std::string_view bytes, char16_t* units);

// The same for a path or a pattern, which malformed bytes must not shorten into another.
std::optional<size_t> decodeUtf8Path(std::string_view bytes, char16_t* units);

std::optional<size_t> measureUtf8(std::u16string_view units);

// `size` is what measureUtf8 gave.
void encodeUtf8(std::u16string_view units, char* bytes, size_t size);

// Lowers in place, up to the terminating zero.
void lowerCase(char16_t* text);

// ---- Files ----

enum class Outcome { done, unavailable, noMemory };

extern const std::u16string_view pathSeparator;

Outcome testDirectory(std::u16string_view path);

// Returns false when it runs out of memory, which ends the listing.
using NameVisitor = bool (*)(void* context, std::u16string_view name);

// Visits every entry that matches `pattern` and is no directory, in the system's own order.
// `directory` has passed testDirectory.
Outcome listFiles(std::u16string_view directory, std::u16string_view pattern, NameVisitor visit,
                  void* context);

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Opens a regular file for reading. Anything else is unavailable, which is found out at once.
  Outcome open(std::u16string_view path);

  // The size at the time of opening.
  uint64_t size() const { return size_; }

  // Reads fewer than `count` bytes only at the end of the data or after an error.
  size_t read(char* bytes, size_t count) const;

 private:
  static constexpr intptr_t closed = -1;

  intptr_t handle_ = closed;
  uint64_t size_ = 0;
};

}  // namespace trandel::platform
