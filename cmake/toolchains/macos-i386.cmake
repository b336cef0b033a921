set(macos_processor i386)
set(macos_version 10.13)
include(${CMAKE_CURRENT_LIST_DIR}/macos.cmake)

# Debian has no linker that makes a sound i386 Mach-O library, so a cross build ends at the objects.
if(NOT CMAKE_HOST_APPLE)
  set(TRANDEL_OBJECTS_ONLY ON)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
endif()
