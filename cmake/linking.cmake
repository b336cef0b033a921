# What each platform needs so that a library has its name, the four exports and nothing more.
function(trandel_link_for_platform target)
  set(lists ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/exports)
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_sources(${target} PRIVATE ${lists}/windows${bits}.def)
    target_link_options(${target} PRIVATE -static)
  elseif(APPLE)
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX .so
                          LINK_DEPENDS "${lists}/macos.txt;${macos_link_inputs}"
                          INSTALL_NAME_DIR @loader_path BUILD_WITH_INSTALL_NAME_DIR ON)
    target_link_options(${target} PRIVATE LINKER:-exported_symbols_list,${lists}/macos.txt
                                          LINKER:-dead_strip)
  else()
    set_target_properties(${target} PROPERTIES NO_SONAME ON LINK_DEPENDS ${lists}/linux.map)
    target_link_options(${target} PRIVATE LINKER:--version-script=${lists}/linux.map
                                          LINKER:--as-needed)
  endif()
endfunction()
