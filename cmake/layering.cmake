# trickster_check_layering(<target> LAYER <folder> FORBIDDEN <folder>): before <target> is built,
# every .h and .cpp under LAYER (relative to the source root) is checked for an include of
# FORBIDDEN, and the build stops at one, naming file and line (check_layering.cmake).
function(trickster_check_layering target)
  cmake_parse_arguments(ARG "" "LAYER;FORBIDDEN" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_LAYER}/*.h ${CMAKE_SOURCE_DIR}/${ARG_LAYER}/*.cpp)
  string(MAKE_C_IDENTIFIER "${ARG_LAYER}" name)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layering.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DLAYER=${ARG_LAYER} -DFORBIDDEN=${ARG_FORBIDDEN}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/check_layering.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/check_layering.cmake
    COMMENT "Checking that ${ARG_LAYER}/ includes nothing of ${ARG_FORBIDDEN}/"
    VERBATIM)
  add_custom_target(${name}_layering ALL DEPENDS ${stamp})
  add_dependencies(${target} ${name}_layering)
endfunction()
