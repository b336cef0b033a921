/*
 * Tests directories, lists the files in them and reads single files through the wide Win32 calls.
 * Paths arrive as views without a terminator, so join first copies them into a string of their
 * own. Failures shrink to an Outcome that keeps a lack of memory apart from the rest. A File must
 * be opened before it is read, and its destructor closes it.
 */
#include <windows.h>

#include <initializer_list>

#include "platform/c_string.h"
#include "platform/platform.h"

namespace trandel::platform {
namespace {

// Call this directly after the failed call, before another one replaces the thread's last error.
Outcome lastFailure() {
  const DWORD error = GetLastError();
  const bool noMemory = error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY;
  return noMemory ? Outcome::noMemory : Outcome::unavailable;
}

Outcome doneIf(bool condition) { return condition ? Outcome::done : Outcome::unavailable; }

bool isDirectory(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool isDriveRoot(const wchar_t* path) { return GetDriveTypeW(path) > DRIVE_NO_ROOT_DIR; }

// Null when memory ran out.
CString<wchar_t> join(std::initializer_list<std::u16string_view> parts) {
  size_t size = 0;
  for (const std::u16string_view part : parts) size += part.size();
  CString<wchar_t> joined = makeCString<wchar_t>(size);
  if (!joined) return nullptr;

  wchar_t* end = joined.get();
  for (const std::u16string_view part : parts) end = std::copy(part.begin(), part.end(), end);
  return joined;
}

// A search through a directory, standing on its first entry if it found any.
struct Search {
  explicit Search(const wchar_t* text) : handle(FindFirstFileW(text, &entry)) {}
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;
  ~Search() {
    if (found()) FindClose(handle);
  }

  bool found() const { return handle != INVALID_HANDLE_VALUE; }

  // This must stay declared before the handle: members are initialised in order, and zeroing the
  // entry later would wipe what FindFirstFileW had put there.
  WIN32_FIND_DATAW entry{};
  HANDLE handle;
};

Outcome testDrive(std::u16string_view path) {
  // "C:" alone means the current directory of that drive, so it becomes "C:\".
  const CString<wchar_t> root = join({path, path.size() == 2 ? pathSeparator : u""});
  return root ? doneIf(isDriveRoot(root.get())) : Outcome::noMemory;
}

// For the root of a network share and for "..", which a search can't find as an entry.
Outcome testUnlisted(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) return doneIf(isDirectory(attributes));
  return doneIf(isDriveRoot(path));
}

}  // namespace

const std::u16string_view pathSeparator = u"\\";

Outcome testDirectory(std::u16string_view path) {
  if (path.empty()) return Outcome::unavailable;
  if ((path.size() == 2 || path.size() == 3) && path[1] == u':') return testDrive(path);

  // FindFirstFileW fails on a trailing separator, so "C:\dir\" is cut to "C:\dir". If there is
  // nothing but separators, npos + 1 gives 0 and the text is empty.
  const CString<wchar_t> native = join({{path.data(), path.find_last_not_of(u"\\/") + 1}});
  if (!native) return Outcome::noMemory;
  const Search search(native.get());
  if (search.found()) return doneIf(isDirectory(search.entry.dwFileAttributes));
  if (lastFailure() == Outcome::noMemory) return Outcome::noMemory;

  // Both kinds begin with a doubled character, as in "\\server\share" and "..".
  const bool mayBeUnlisted = (native[0] == L'\\' || native[0] == L'.') && native[1] == native[0];
  return mayBeUnlisted ? testUnlisted(native.get()) : Outcome::unavailable;
}

Outcome listFiles(std::u16string_view directory, std::u16string_view pattern, NameVisitor visit,
                  void* context) {
  // The directory must not be empty, because back() reads its last character.
  const CString<wchar_t> text = join({directory, directory.back() == u'\\' ? u"" : pathSeparator,
                                      pattern.empty() ? u"*.*" : pattern});
  if (!text) return Outcome::noMemory;
  Search search(text.get());
  if (!search.found()) return lastFailure();

  do {
    // In a do loop, continue still runs the condition, so the search moves on. This also skips "."
    // and "..".
    if (isDirectory(search.entry.dwFileAttributes)) continue;
    const auto* name = reinterpret_cast<const char16_t*>(search.entry.cFileName);
    // The name lies in the search's entry, which the next step overwrites, so a visitor has to
    // copy what it keeps.
    if (!visit(context, name)) return Outcome::noMemory;
  } while (FindNextFileW(search.handle, &search.entry) != FALSE);
  return GetLastError() == ERROR_NO_MORE_FILES ? Outcome::done : lastFailure();
}

File::~File() {
  if (handle_ != closed) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

Outcome File::open(std::u16string_view path) {
  const CString<wchar_t> native = join({path});
  if (!native) return Outcome::noMemory;

  // Sharing read access only, this fails while another program is still writing the file.
  HANDLE file = CreateFileW(native.get(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastFailure();
  // Stored before the checks below, so that the destructor closes the file even if one of them
  // fails.
  handle_ = reinterpret_cast<intptr_t>(file);

  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) == FALSE) return lastFailure();
  size_ = static_cast<uint64_t>(size.QuadPart);
  return doneIf(GetFileType(file) == FILE_TYPE_DISK);
}

size_t File::read(char* bytes, size_t count) const {
  DWORD got = 0;
  // A failed read leaves 0 in got, which looks the same as the end of the file. The count must fit
  // in 32 bits.
  ReadFile(reinterpret_cast<HANDLE>(handle_), bytes, static_cast<DWORD>(count), &got, nullptr);
  return got;
}

}  // namespace trandel::platform
