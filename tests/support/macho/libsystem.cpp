// The layouts and numbers are written out, so that they also check the headers that the libraries
// are compiled against.
#include "support/macho/libsystem.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <stdexcept>
#include <string_view>

namespace {

struct MacStat {
  uint32_t device;
  uint16_t mode;  // with the same bits as on Linux
  char before[(is64Bit ? 96 : 60) - 6];
  int64_t size;
  char after[40];
};
static_assert(sizeof(MacStat) == (is64Bit ? 144 : 108));

struct MacDirent {
  char before[18];
  uint16_t nameLength;
  uint8_t type;
  char name[1024];
};

// No exception can pass through the library.
void require(bool holds, const char* otherwise) {
  if (holds) return;
  std::fprintf(stderr, "Mach-O loader: %s\n", otherwise);
  std::abort();
}

int macError(int error) {
  if (error == EAGAIN) return 35;
  if (error == ELOOP) return 62;
  if (error == ENAMETOOLONG) return 63;
  if (error == EILSEQ) return 92;
  return error <= 34 ? error : EIO;
}

template <class Result>
Result withMacError(Result result, Result failure = -1) {
  if (result == failure) errno = macError(errno);
  return result;
}

template <class File, int (*examine)(File, struct stat*)>
int macStat(File file, MacStat* result) {
  struct stat status {};
  if (withMacError(examine(file, &status)) != 0) return -1;
  *result = {0, static_cast<uint16_t>(status.st_mode), {}, status.st_size, {}};
  return 0;
}

int macOpen(const char* path, int flags) {
  constexpr int nonBlock = 4;
  constexpr int noTerminal = 0x20000;
  constexpr int closeOnExec = 0x1000000;
  require((flags & ~(nonBlock | noTerminal | closeOnExec)) == 0, "unknown flags for open");
  const auto map = [&](int theirs, int ours) { return (flags & theirs) != 0 ? ours : 0; };
  return withMacError(open(path, O_RDONLY | map(nonBlock, O_NONBLOCK) | map(noTerminal, O_NOCTTY) |
                                     map(closeOnExec, O_CLOEXEC)));
}

ssize_t macRead(int file, void* bytes, size_t count) {
  return withMacError(read(file, bytes, count));
}

DIR* macOpendir(const char* path) { return withMacError<DIR*>(opendir(path), nullptr); }

MacDirent* macReaddir(DIR* listing) {
  static MacDirent result;
  const dirent* entry = readdir(listing);
  if (entry == nullptr) return nullptr;
  result = {{}, static_cast<uint16_t>(std::strlen(entry->d_name)), entry->d_type, {}};
  std::copy_n(entry->d_name, result.nameLength, result.name);
  return &result;
}

int macFnmatch(const char* pattern, const char* name, int flags) {
  constexpr int pathName = 2;
  static_assert(FNM_NOMATCH == 1);
  require(flags == pathName, "unknown flags for fnmatch");
  return withMacError(fnmatch(pattern, name, FNM_PATHNAME));
}

// The other key functions take the key by value, where its width makes no difference.
int macKeyCreate(unsigned long* result, void (*destructor)(void*)) {
  // Even a jump to `free` could be unloaded under an ending thread, too seldom for a test to hit.
  require(destructor == std::free, "a key's destructor must be free itself");
  pthread_key_t key{};
  const int error = pthread_key_create(&key, destructor);
  if (error == 0) *result = key;
  return macError(error);
}

int macTolower(int unit) {
  return unit < 0 ? unit : static_cast<int>(std::towlower(static_cast<wint_t>(unit)));
}

uintptr_t stackGuard = 0x5AFE57AC;

template <class Thing>
void* address(Thing* thing) {
  return reinterpret_cast<void*>(thing);
}

const std::pair<std::string_view, void*> adapted[] = {
    {"___error", address(__errno_location)},
    {"___stack_chk_guard", &stackGuard},
    {"___stderrp", &stderr},
    {"___tolower", address(macTolower)},
    {"_fnmatch", address(macFnmatch)},
    {"_fstat$INODE64", address(macStat<int, fstat>)},
    {"_lstat$INODE64", address(macStat<const char*, lstat>)},
    {"_open", address(macOpen)},
    {"_opendir$INODE64", address(macOpendir)},
    {"_pthread_key_create", address(macKeyCreate)},
    {"_read", address(macRead)},
    {"_readdir$INODE64", address(macReaddir)},
    {"_stat$INODE64", address(macStat<const char*, stat>)},
    {"dyld_stub_binder", address(std::abort)},  // never called: the loader binds all at once
};

// Linux has these under the same name, less the first underscore.
constexpr std::string_view alike =
    " ___bzero ___memcpy_chk ___stack_chk_fail _arc4random_buf _close _closedir _fprintf _fputs"
    " _free _fwrite _getenv _malloc _memchr _memcmp _memcpy _memmove _memset _pthread_getspecific"
    " _pthread_key_delete _pthread_self _pthread_setspecific _realloc _strcmp _strlen _strncmp"
    " _strncpy _strtoul ";

}  // namespace

void* findImport(std::string name) {
  // On i386 this suffix asks for the behaviour that is the only one on x86-64.
  if (!is64Bit) name = name.substr(0, name.find("$UNIX2003"));

  for (const auto& [known, target] : adapted) {
    if (name == known) return target;
  }
  const bool isAlike = alike.find(' ' + name + ' ') != std::string_view::npos;
  void* target = isAlike ? dlsym(RTLD_DEFAULT, &name[1]) : nullptr;
  if (target == nullptr) throw std::runtime_error("Mach-O loader: unknown import " + name);
  return target;
}
