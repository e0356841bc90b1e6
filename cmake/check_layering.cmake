# Fails when a source file of a lower layer includes a file of a layer above it (the engine
# including the game). Run as a script:
#   cmake -DROOT=<repository root> -DLAYER=engine -DFORBIDDEN=game [-DSTAMP=<file>] -P check_layering.cmake
# Every .h and .cpp under ROOT/LAYER is read; an include names the forbidden layer when its path
# starts with "FORBIDDEN/" (the form our include root resolves) or when, taken relative to the
# including file, it lands inside ROOT/FORBIDDEN. Each offending line is listed as
# "<file>:<line> includes <path>". STAMP, when given, is touched after a clean pass so the build
# runs the check again only when a source changes.
foreach(var ROOT LAYER FORBIDDEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layering: ${var} is not set")
  endif()
endforeach()

get_filename_component(root "${ROOT}" ABSOLUTE)
set(forbiddenDir "${root}/${FORBIDDEN}")
file(GLOB_RECURSE sources "${root}/${LAYER}/*.h" "${root}/${LAYER}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "check_layering: no sources under ${root}/${LAYER}")
endif()

set(violations "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines)
  get_filename_component(sourceDir "${source}" DIRECTORY)
  file(RELATIVE_PATH shownSource "${root}" "${source}")
  set(lineNumber 0)
  foreach(line IN LISTS lines)
    math(EXPR lineNumber "${lineNumber} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    get_filename_component(besideSource "${sourceDir}/${included}" ABSOLUTE)
    string(FIND "${besideSource}" "${forbiddenDir}/" besideAt)
    if(included MATCHES "^${FORBIDDEN}/" OR besideAt EQUAL 0)
      string(APPEND violations "\n  ${shownSource}:${lineNumber} includes ${included}")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "${LAYER}/ must not include ${FORBIDDEN}/:${violations}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
