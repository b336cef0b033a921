# Debian has no Expat or PCRE for Windows or macOS. So a cross build first builds them from Debian's
# source packages, as static libraries, and installs them where its own search will find them.

set(TRANDEL_EXPAT_SOURCE "" CACHE PATH "A folder of Expat's sources, to link in instead of Debian's")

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

# Sets `source` to a folder of Debian's source package, and `origin` to that package's version.
function(trandel_fetch_source name folder)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch ${name}
                  OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  file(STRINGS ${package}/debian/changelog heading LIMIT_COUNT 1)
  string(REGEX REPLACE ".*\\((.*)\\).*" "\\1" version "${heading}")
  if(EXISTS ${package}/newest-listed)
    file(STRINGS ${package}/newest-listed newest)
    message(WARNING "Linking in ${name} ${version}, because the sources of ${newest} were listed but "
                    "not served. It may lack security fixes. Remove ${package} to try again.")
  endif()
  set(source ${package}/${folder} PARENT_SCOPE)
  set(origin ${version} PARENT_SCOPE)
endfunction()

function(trandel_build_dependency name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OWN_SOURCE;PACKAGE;FOLDER;LICENCE;CONFIG_ADDITION" OPTIONS)
  if(arg_OWN_SOURCE)
    set(source ${arg_OWN_SOURCE})
    set(origin "from ${source}")
  else()
    trandel_fetch_source(${arg_PACKAGE} ${arg_FOLDER})
  endif()
  message(STATUS "Linking in ${name} ${origin}")

  set(record ${dependency_root}/${name}-version.txt)
  if(EXISTS ${record})
    file(STRINGS ${record} built ENCODING UTF-8)
    if(built STREQUAL origin)
      return()
    endif()
  endif()

  set(binary ${dependency_root}/build/${name})
  file(REMOVE_RECURSE ${record} ${binary})
  trandel_run(${CMAKE_COMMAND} -S ${source} -B ${binary} -G ${CMAKE_GENERATOR}
              --toolchain ${CMAKE_TOOLCHAIN_FILE} --install-prefix ${dependency_root}
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON ${arg_OPTIONS})
  if(arg_CONFIG_ADDITION)
    file(APPEND ${binary}/${name}_config.h ${arg_CONFIG_ADDITION})
  endif()
  trandel_run(${CMAKE_COMMAND} --build ${binary} --target install)
  file(COPY ${source}/${arg_LICENCE} DESTINATION ${dependency_root}/share/licenses/${name})
  file(WRITE ${record} "${origin}\n")
endfunction()

# Debian 12's patches test XML_DTD for the value 1, where Expat's CMake defines it empty. It must stay
# on, since the guard against entity bombs comes with it.
trandel_build_dependency(expat PACKAGE expat FOLDER expat LICENCE COPYING
  OWN_SOURCE "${TRANDEL_EXPAT_SOURCE}"
  CONFIG_ADDITION "#undef XML_DTD\n#define XML_DTD 1\n"
  OPTIONS -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
          -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_TOOLS=OFF)

trandel_build_dependency(pcre PACKAGE pcre3 FOLDER . LICENCE LICENCE
  OPTIONS -DPCRE_SUPPORT_UTF=ON -DPCRE_BUILD_PCRECPP=OFF -DPCRE_BUILD_PCREGREP=OFF
          -DPCRE_BUILD_TESTS=OFF)
