set(macos_processor i386)
set(macos_version 10.13)

# A cross build is linked by a script, which wants everything as bitcode, Expat and PCRE too.
cmake_path(SET macos_link_script NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../macos-i386-link)
set(macos_link_inputs ${macos_link_script} ${macos_link_script}.awk)
set(macos_link_flags "--ld-path=\"${macos_link_script}\"")
set(macos_compile_flags -flto)
include(${CMAKE_CURRENT_LIST_DIR}/macos.cmake)
