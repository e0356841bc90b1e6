# The library headers nearly every file of ours includes, parsed once per target instead of once
# per file: most of a build's time went into reading them again (the tests more than anything).
set(TRICKSTER_COMMON_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> <SDL.h>)

option(TRICKSTER_PRECOMPILED_HEADERS "Precompile the common library headers" ON)

function(trickster_precompile_headers target)
  if(TRICKSTER_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${TRICKSTER_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
