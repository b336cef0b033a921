#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/c_string.h"
#include "platform/platform.h"
#include "platform/posix/utf8.h"

namespace trandel::platform {
namespace {

constexpr size_t longestName = sizeof(dirent::d_name);

struct CloseDirectory {
  void operator()(DIR* listing) const { closedir(listing); }
};

Outcome lastFailure() { return errno == ENOMEM ? Outcome::noMemory : Outcome::unavailable; }

// The UTF-8 form of `text`, with room for `spare` more bytes. Null, with errno set, when it fails.
CString<char> toNative(std::u16string_view text, size_t spare = 0) {
  if (!encodesWhole(text)) {
    errno = EILSEQ;
    return nullptr;
  }
  const size_t size = measureUtf8(text).value_or(0);
  CString<char> native = makeCString<char>(size + spare);
  if (native) {
    encodeUtf8(text, native.get(), size);
  } else {
    errno = ENOMEM;
  }
  return native;
}

// Whether the entry at `path`, which ends with `name`, is one to list.
Outcome admit(const char* path, const char* name, const char* pattern) {
  if (!isValidUtf8(name)) return Outcome::unavailable;

  errno = 0;
  const int mismatch = fnmatch(pattern, name, FNM_PATHNAME);
  if (mismatch != 0) return mismatch == FNM_NOMATCH ? Outcome::unavailable : lastFailure();

  // A link counts as a file, whatever it points to.
  struct stat status {};
  if (lstat(path, &status) != 0) return lastFailure();
  return S_ISDIR(status.st_mode) ? Outcome::unavailable : Outcome::done;
}

}  // namespace

const std::u16string_view pathSeparator = u"/";

Outcome testDirectory(std::u16string_view path) {
  const CString<char> native = toNative(path);
  struct stat status {};
  if (!native || stat(native.get(), &status) != 0) return lastFailure();
  return S_ISDIR(status.st_mode) ? Outcome::done : Outcome::unavailable;
}

Outcome listFiles(std::u16string_view directory, std::u16string_view pattern, NameVisitor visit,
                  void* context) {
  // As on Windows, "*.*" admits names without a dot too.
  const CString<char> wildcard = toNative(pattern.empty() || pattern == u"*.*" ? u"*" : pattern);
  if (!wildcard) return lastFailure();
  const CString<char> path = toNative(directory, 1 + longestName);
  if (!path) return lastFailure();
  const std::unique_ptr<DIR, CloseDirectory> listing(opendir(path.get()));
  if (!listing) return lastFailure();

  char* name = path.get() + std::strlen(path.get());
  if (name[-1] != '/') *name++ = '/';
  while (const dirent* entry = readdir(listing.get())) {
    std::strncpy(name, entry->d_name, longestName);
    const Outcome admitted = admit(path.get(), name, wildcard.get());
    if (admitted == Outcome::noMemory) return admitted;
    if (admitted == Outcome::unavailable) continue;

    char16_t units[longestName];
    if (!visit(context, {units, decodeUtf8(name, units).value_or(0)})) return Outcome::noMemory;
  }
  return Outcome::done;
}

File::~File() {
  if (handle_ != closed) close(static_cast<int>(handle_));
}

Outcome File::open(std::u16string_view path) {
  // Merely opening a pipe or a device can block or have effects, so look first.
  const CString<char> native = toNative(path);
  struct stat status {};
  if (!native || stat(native.get(), &status) != 0) return lastFailure();
  if (!S_ISREG(status.st_mode)) return Outcome::unavailable;

  // The file may have been swapped since: hence O_NONBLOCK, and a second look.
  constexpr int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC;
  int descriptor = ::open(native.get(), flags | O_NONBLOCK);
  // Not a pipe, but a file that a file server holds a lease on. That wait has an end.
  if (descriptor < 0 && errno == EWOULDBLOCK) descriptor = ::open(native.get(), flags);
  handle_ = descriptor;
  if (handle_ == closed || fstat(descriptor, &status) != 0) return lastFailure();
  size_ = static_cast<uint64_t>(status.st_size);
  return S_ISREG(status.st_mode) ? Outcome::done : Outcome::unavailable;
}

size_t File::read(char* bytes, size_t count) const {
  size_t total = 0;
  while (total < count) {
    const ssize_t got = ::read(static_cast<int>(handle_), bytes + total, count - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<size_t>(got);
  }
  return total;
}

}  // namespace trandel::platform
