set(macos_processor x86_64)
set(macos_version 11.0)

# The linker version makes Clang pass -platform_version, which LLD demands.
set(macos_link_flags "-fuse-ld=lld -mlinker-version=520")
include(${CMAKE_CURRENT_LIST_DIR}/macos.cmake)
