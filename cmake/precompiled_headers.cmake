# The library headers nearly every file of ours includes, parsed once per target instead of once
# per file: most of a build's time went into reading them again (the tests more than anything).
set(TRICKSTER_COMMON_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> <SDL.h>)

option(TRICKSTER_PRECOMPILED_HEADERS "Precompile the common library headers" ON)

# trickster_precompile_headers(TARGET [HEADER...]) precompiles the common headers and any others
# for TARGET; trickster_precompile_headers(TARGET REUSE_FROM OTHER) takes OTHER's instead, where
# both compile with the same flags (a precompiled header weighs up to 190 MB in a sanitizer build).
function(trickster_precompile_headers target)
  if(NOT TRICKSTER_PRECOMPILED_HEADERS)
    return()
  endif()
  if(ARGV1 STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${TRICKSTER_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
