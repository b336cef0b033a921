# The test programs, for Linux or for Windows.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
if(WIN32)
  add_link_options(-static)
endif()

# Copied, so that a cross build takes this one header from the build machine's include folder.
find_file(doctest_header doctest/doctest.h PATHS /usr/include CMAKE_FIND_ROOT_PATH_BOTH REQUIRED)
configure_file(${doctest_header} external/doctest/doctest.h COPYONLY)

add_library(test-support OBJECT support/main.cpp support/texts.cpp)
target_include_directories(test-support PUBLIC . ${PROJECT_SOURCE_DIR}/include)
target_include_directories(test-support SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/external)
target_compile_definitions(test-support PUBLIC DOCTEST_CONFIG_NO_MULTITHREADING _FILE_OFFSET_BITS=64)

add_executable(unit-tests unit/file_name_test.cpp unit/key_pattern_test.cpp unit/map_test.cpp
                          $<$<NOT:$<BOOL:${WIN32}>>:unit/posix_utf8_test.cpp>)
target_link_libraries(unit-tests PRIVATE test-support trandel-core)
add_test(NAME unit COMMAND unit-tests)

# One set of cases tests every library. The programs differ only in how they load it.
list(TRANSFORM topics REPLACE ".+" "exports/\\0_test.cpp" OUTPUT_VARIABLE sources)
add_library(export-cases OBJECT ${sources} support/library.cpp support/system_${system}.cpp
                                support/allocations_${system}.cpp)
target_link_libraries(export-cases PUBLIC test-support ${CMAKE_DL_LIBS})
set_source_files_properties(support/allocations_posix.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=all)

add_executable(export-tests)
target_link_libraries(export-tests PRIVATE export-cases test-support)
set(export_tests export-tests)

if(NOT WIN32)
  target_sources(export-tests PRIVATE support/loader_elf.cpp)
  add_executable(macho-tests EXCLUDE_FROM_ALL support/macho/loader.cpp support/macho/libsystem.cpp)
  target_link_libraries(macho-tests PRIVATE export-cases test-support)
endif()
