set(macos_processor x86_64)
set(macos_version 11.0)
include(${CMAKE_CURRENT_LIST_DIR}/macos.cmake)
