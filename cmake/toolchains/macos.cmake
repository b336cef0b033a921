# What the two macOS targets share. On a Mac, its own compiler is taken as it is.
if(CMAKE_HOST_APPLE)
  set(CMAKE_OSX_ARCHITECTURES ${macos_processor} CACHE STRING "")
  return()
endif()

set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_VERSION 20)
set(CMAKE_SYSTEM_PROCESSOR ${macos_processor})

# Zig ships the system's headers and a description of its C library.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/fetch zig
                OUTPUT_VARIABLE zig OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(macos_flags "${macos_compile_flags} -isysroot \"${zig}\"")
foreach(folder x86_64-macos.11-none any-macos.11-any any-macos-any)
  string(APPEND macos_flags " -idirafter \"${zig}/lib/libc/include/${folder}\"")
endforeach()

foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_TARGET ${macos_processor}-apple-macos${macos_version})
endforeach()
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_FLAGS_INIT "${macos_flags}")
set(CMAKE_CXX_FLAGS_INIT "${macos_flags} -stdlib=libc++ -isystem \"${zig}/lib/libcxx/include\"")
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_NM llvm-nm-14)
set(CMAKE_OBJDUMP llvm-objdump-14)
set(CMAKE_INSTALL_NAME_TOOL llvm-install-name-tool-14)

set(CMAKE_SHARED_LINKER_FLAGS_INIT
    "${macos_link_flags} -nostdlib \"${zig}/lib/libc/darwin/libSystem.11.tbd\"")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${CMAKE_SHARED_LINKER_FLAGS_INIT}")
