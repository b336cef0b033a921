# A cross-built macOS library is tested by a Linux program with a loader of its own, `macho-tests`.
# That program needs another compiler, and so a build of its own inside this one.
include(ExternalProject)

set(linux_build ${PROJECT_BINARY_DIR}/linux)
set(linux_preset linux)
set(export_tests ${linux_build}/macho-tests)
if(bits EQUAL 32)
  set(linux_preset linux-i386)
  list(PREPEND export_tests ${PROJECT_SOURCE_DIR}/scripts/emulate linux-i386)
endif()

ExternalProject_Add(macho-tests SOURCE_DIR ${PROJECT_SOURCE_DIR} BINARY_DIR ${linux_build}
  CMAKE_ARGS --preset ${linux_preset} -B ${linux_build} -DTRANDEL_TESTS=ON
             -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target macho-tests
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")
