# What the two Windows targets share. On Windows itself, the MinGW on the PATH is taken as it is.
if(CMAKE_HOST_WIN32)
  return()
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${windows_processor})

# Not the -posix compilers: their runtime loses a thread-local slot with every load of a DLL.
set(CMAKE_C_COMPILER ${windows_processor}-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER ${windows_processor}-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER ${windows_processor}-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/emulate ${windows_preset})
