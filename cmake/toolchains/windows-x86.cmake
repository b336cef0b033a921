set(windows_preset windows-x86)
set(windows_processor i686)
include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
