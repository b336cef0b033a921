# Installs the deliverables with the header, a CMake package and pkg-config files. No installed file
# names the prefix, so the whole tree can be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/trandel)
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pc_to_prefix /${pc_dir} /)

# A target's first deliverable is plain "trandel". Only macOS has a second, "trandel-utf8".
set(names trandel trandel-utf8)
foreach(variant IN LISTS delivered)
  list(POP_FRONT names name)
  set(target trandel-${variant})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  install(TARGETS ${target} EXPORT trandel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

  set(pc_defines "$<$<STREQUAL:${variant},utf8>: -DTRANDEL_UTF8>")
  set(pc_libs "-L\${libdir} -l$<TARGET_FILE_BASE_NAME:${target}>")
  if(APPLE)
    set(pc_libs "\${libdir}/$<TARGET_FILE_NAME:${target}>")  # -l finds no such name
  endif()
  file(READ ${CMAKE_CURRENT_LIST_DIR}/trandel.pc.in pc_text)
  string(CONFIGURE "${pc_text}" pc_text @ONLY)
  file(GENERATE OUTPUT ${name}.pc CONTENT "${pc_text}")
  install(FILES ${PROJECT_BINARY_DIR}/${name}.pc DESTINATION ${pc_dir})
endforeach()

install(FILES include/trandel.h TYPE INCLUDE)
if(WIN32)
  install(FILES ${licence_files} TYPE BIN)
else()
  install(FILES ${licence_files} TYPE LIB)
endif()

install(EXPORT trandel NAMESPACE trandel:: FILE trandel-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(trandel-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/trandel-config-version.cmake DESTINATION ${package_dir})
