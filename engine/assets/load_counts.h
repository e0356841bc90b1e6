#pragma once
// How many assets this process has made, by kind. Assets are made once and shared, so after a
// scene's first visit, visiting it again should make none: benchmarks and tests check that here.
#include <atomic>

namespace eng {

struct LoadCounts {
  std::atomic<int> pictures{0};  // sprite sources rasterised (SVG, PNG, emoji)
  std::atomic<int> cachedPictures{0};  // SVG and emoji rasters read from the raster cache instead
  std::atomic<int> fonts{0};     // font faces opened (a file at a size and outline)
  std::atomic<int> sounds{0};    // sound clips synthesised or read from files
  std::atomic<int> texts{0};     // label texts rasterised
  std::atomic<int> textures{0};  // GPU textures made from pictures
};

LoadCounts& Loads();

}  // namespace eng
