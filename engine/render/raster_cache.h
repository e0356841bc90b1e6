#pragma once
// Pictures rasterised from SVG files, kept on disk between launches so that a later launch reads
// them instead of rasterising again (a large scene takes tens of milliseconds to rasterise, its
// cached copy a few to read). An entry is named by, and holds, the source file's content (its
// length and two hashes of its bytes) and the raster size, so an edited picture or another size
// never finds an old entry. Entries are written whole under a temporary name and renamed into
// place, so a reader (another thread, another launch) sees a whole entry or none; a damaged
// entry (cut short, wrong checksum, another picture's) is never used, and storing over it
// replaces it. The cache is only an aid: every failure to read or write it is silent.
#include <filesystem>
#include <string_view>

#include "engine/render/surfaces.h"

namespace eng {

class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }
  // Where the entry of the picture of SOURCE (the file's bytes) at W × H lives.
  std::filesystem::path EntryPath(std::string_view source, int w, int h) const;
  // The picture kept for SOURCE at W × H (ARGB8888), or nullptr when there is none or it is
  // damaged. Any thread.
  SurfacePtr Find(std::string_view source, int w, int h) const;
  // Keeps PICTURE (ARGB8888) as the raster of SOURCE at its size; false when it could not be
  // written. Any thread; concurrent stores of one entry leave one of them whole.
  bool Store(std::string_view source, const SDL_Surface& picture) const;

 private:
  std::filesystem::path folder_;
};

// The user's cache folder for this game: $XDG_CACHE_HOME/trickster when that is an absolute
// path, else ~/.cache/trickster where there is a home folder (Linux and other Unix desktops),
// else a "cache" folder in SDL's per-user folder for the game; empty when there is none.
std::filesystem::path UserCacheFolder();

}  // namespace eng
