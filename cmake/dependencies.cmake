# Finds the installed Expat and PCRE, as the target `trandel-dependencies`.

if(CMAKE_CROSSCOMPILING AND (WIN32 OR APPLE))
  include(${CMAKE_CURRENT_LIST_DIR}/cross-dependencies.cmake)
endif()

add_library(trandel-dependencies INTERFACE)
if(WIN32)
  # A DLL may need nothing that Windows itself lacks.
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  target_compile_definitions(trandel-dependencies INTERFACE XML_STATIC PCRE_STATIC)
endif()
foreach(name expat pcre)
  find_path(${name}_include_dir ${name}.h REQUIRED)
  find_library(${name}_library ${name} REQUIRED)
  target_include_directories(trandel-dependencies SYSTEM INTERFACE ${${name}_include_dir})
  target_link_libraries(trandel-dependencies INTERFACE ${${name}_library})
endforeach()

# What is linked in has its licence text go beside the library. The paths are relative to a share/
# folder: first where MSYS2 and cross-dependencies.cmake put a text, then where Debian does.
set(licence_files)
function(trandel_add_licence name)
  find_file(${name}_licence NAMES ${ARGN} PATH_SUFFIXES share PATHS /usr
            CMAKE_FIND_ROOT_PATH_BOTH REQUIRED)
  configure_file(${${name}_licence} LICENCE-${name}.txt COPYONLY)
  set(licence_files ${licence_files} ${PROJECT_BINARY_DIR}/LICENCE-${name}.txt PARENT_SCOPE)
endfunction()

if(WIN32 OR (APPLE AND CMAKE_CROSSCOMPILING))
  trandel_add_licence(expat licenses/expat/COPYING)
  trandel_add_licence(pcre licenses/pcre/LICENCE)
endif()
if(WIN32)
  trandel_add_licence(mingw-w64 licenses/crt/COPYING.MinGW-w64-runtime.txt
                                doc/mingw-w64-common/copyright)
  trandel_add_licence(gcc licenses/gcc-libs/COPYING.RUNTIME doc/gcc-mingw-w64-base/copyright)
endif()
