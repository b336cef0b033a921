# Linux under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Any finding is fatal.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)

set(sanitizer_flags "-g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all")
# The C examples lack the runtime for this check, and the tests pass every text as void*.
string(APPEND sanitizer_flags " -fno-sanitize=function")
if(TRANDEL_FUZZERS)
  string(APPEND sanitizer_flags " -fsanitize=fuzzer-no-link")
endif()
set(CMAKE_C_FLAGS_INIT "${sanitizer_flags}")
set(CMAKE_CXX_FLAGS_INIT "${sanitizer_flags}")
set(CMAKE_CXX_FLAGS_RELEASE -O1 CACHE STRING "")

# Newer kernels may place a position-independent program where this runtime keeps its own memory.
set(CMAKE_EXE_LINKER_FLAGS_INIT -no-pie)
