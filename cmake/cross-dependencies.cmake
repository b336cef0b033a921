# Debian has no Expat or PCRE for Windows or macOS. So a cross build first builds them from Debian's
# source packages, as static libraries, and installs them where its own search will find them.

set(dependency_root ${PROJECT_BINARY_DIR}/dependencies)
set(CMAKE_FIND_ROOT_PATH ${dependency_root})
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
list(APPEND CMAKE_PREFIX_PATH ${dependency_root})

function(trandel_run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN}\n${output}")
  endif()
endfunction()

function(trandel_build_dependency name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PACKAGE;FOLDER;LICENCE;CONFIG_ADDITION" OPTIONS)
  set(licence_folder ${dependency_root}/share/licenses/${name})
  if(EXISTS ${licence_folder})
    return()
  endif()

  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch ${arg_PACKAGE}
                  OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(source ${package}/${arg_FOLDER})
  set(binary ${dependency_root}/build/${name})
  file(READ ${package}/debian/changelog changelog LIMIT 100)
  string(REGEX MATCH "^[^;]*" version "${changelog}")
  message(STATUS "Building ${version}")

  trandel_run(${CMAKE_COMMAND} -S ${source} -B ${binary} -G ${CMAKE_GENERATOR}
              --toolchain ${CMAKE_TOOLCHAIN_FILE} --install-prefix ${dependency_root}
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON ${arg_OPTIONS})
  if(arg_CONFIG_ADDITION)
    file(APPEND ${binary}/${name}_config.h ${arg_CONFIG_ADDITION})
  endif()
  trandel_run(${CMAKE_COMMAND} --build ${binary} --target install)
  file(COPY ${source}/${arg_LICENCE} DESTINATION ${licence_folder})
endfunction()

# Debian's patches test XML_DTD for the value 1, where Expat's CMake defines it empty. It must stay
# on, since the guard against entity bombs comes with it.
trandel_build_dependency(expat PACKAGE expat FOLDER expat LICENCE COPYING
  CONFIG_ADDITION "#undef XML_DTD\n#define XML_DTD 1\n"
  OPTIONS -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
          -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_TOOLS=OFF)

trandel_build_dependency(pcre PACKAGE pcre3 FOLDER . LICENCE LICENCE
  OPTIONS -DPCRE_SUPPORT_UTF=ON -DPCRE_BUILD_PCRECPP=OFF -DPCRE_BUILD_PCREGREP=OFF
          -DPCRE_BUILD_TESTS=OFF)
