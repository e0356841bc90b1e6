// The raster cache on disk: a picture stored for a source's bytes at a size is found again only
// for those bytes at that size, a damaged entry is never served, and entries appear whole.
#include "engine/render/raster_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/assets/load_counts.h"
#include "engine/render/sprite_sources.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using namespace eng;

constexpr std::string_view kSource = "<svg> the source's bytes </svg>";

// A W × H picture whose every texel differs from its neighbours, so a wrong row or size shows.
SurfacePtr Pattern(int w, int h, std::uint32_t seed = 1) {
  SurfacePtr s = NewSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] =
          (seed * 2654435761u) ^ static_cast<std::uint32_t>(x * 7919 + y * 104729);
  return s;
}

bool SameTexels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch,
                    static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) files.push_back(entry.path());
  return files;
}

class RasterCacheTest : public testing::Test {
 protected:
  storage_test::TempDir root;
  RasterCache cache{root / "cache"};
};

TEST_F(RasterCacheTest, AStoredPictureIsFoundForTheSameBytesAndSizeOnly) {
  SurfacePtr picture = Pattern(37, 21);
  EXPECT_EQ(cache.Find(kSource, 37, 21), nullptr);  // nothing yet
  ASSERT_TRUE(cache.Store(kSource, *picture));
  SurfacePtr found = cache.Find(kSource, 37, 21);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(SameTexels(*found, *picture));
  EXPECT_EQ(found->format->format, SDL_PIXELFORMAT_ARGB8888);

  struct Miss {
    const char* why;
    std::string source;
    int w, h;
  };
  std::string sameLength(kSource);
  sameLength[6] = 'X';
  for (const Miss& miss : {Miss{"one byte edited", sameLength, 37, 21},
                           Miss{"a byte added", std::string(kSource) + " ", 37, 21},
                           Miss{"another width", std::string(kSource), 38, 21},
                           Miss{"another height", std::string(kSource), 37, 20}}) {
    SCOPED_TRACE(miss.why);
    EXPECT_EQ(cache.Find(miss.source, miss.w, miss.h), nullptr);
  }
}

TEST_F(RasterCacheTest, ADamagedEntryIsIgnoredAndStoringReplacesIt) {
  SurfacePtr picture = Pattern(16, 16);
  ASSERT_TRUE(cache.Store(kSource, *picture));
  const std::filesystem::path entry = cache.EntryPath(kSource, 16, 16);
  std::string whole;
  {
    std::ifstream in(entry, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(whole.size(), 64u);
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flippedTexel = whole, flippedHeader = whole, wrongSize = whole;
  flippedTexel[whole.size() - 5] ^= 0x5a;
  flippedHeader[2] ^= 0x01;
  wrongSize[8] ^= 0x01;  // the width it claims
  for (const Damage& damage : {Damage{"empty", ""}, Damage{"cut in the header", whole.substr(0, 20)},
                               Damage{"cut in the texels", whole.substr(0, whole.size() - 9)},
                               Damage{"a byte of the texels changed", flippedTexel},
                               Damage{"not an entry", flippedHeader}, Damage{"another size in it", wrongSize},
                               Damage{"bytes after the entry", whole + "tail"},
                               Damage{"noise", std::string(4096, '\x7f')}}) {
    SCOPED_TRACE(damage.what);
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << damage.bytes;
    EXPECT_EQ(cache.Find(kSource, 16, 16), nullptr);
    ASSERT_TRUE(cache.Store(kSource, *picture));
    SurfacePtr found = cache.Find(kSource, 16, 16);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(SameTexels(*found, *picture));
  }
}

TEST_F(RasterCacheTest, EntriesAppearWholeAndLeaveNoPartsBehind) {
  // Stores of one entry racing from several threads (two launches at once, say) leave one whole
  // entry and nothing else; a reader meanwhile finds a whole picture or none.
  SurfacePtr picture = Pattern(256, 128);
  std::vector<std::thread> writers;
  std::atomic<int> stored{0}, wrong{0};
  for (int i = 0; i < 6; ++i)
    writers.emplace_back([&] {
      for (int n = 0; n < 4; ++n) {
        if (cache.Store(kSource, *picture)) ++stored;
        if (SurfacePtr found = cache.Find(kSource, 256, 128); found && !SameTexels(*found, *picture)) ++wrong;
      }
    });
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(stored, 24);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(FilesIn(cache.Folder()), std::vector<std::filesystem::path>{cache.EntryPath(kSource, 256, 128)});
}

TEST_F(RasterCacheTest, AFolderThatCannotBeMadeOnlyMeansNoCache) {
  std::ofstream(root / "file") << "in the way";
  RasterCache blocked(root / "file" / "cache");
  EXPECT_FALSE(blocked.Store(kSource, *Pattern(4, 4)));
  EXPECT_EQ(blocked.Find(kSource, 4, 4), nullptr);
}

// The user's cache folder follows XDG_CACHE_HOME when it is an absolute path.
class UserCacheFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("XDG_CACHE_HOME")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) setenv("XDG_CACHE_HOME", saved_->c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
  }
  std::optional<std::string> saved_;
};

TEST_F(UserCacheFolderTest, FollowsXdgCacheHome) {
  storage_test::TempDir root;
  setenv("XDG_CACHE_HOME", root.Path().c_str(), 1);
  EXPECT_EQ(UserCacheFolder(), root.Path() / "trickster");
  // A relative value is to be ignored, as the XDG rules say.
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  const std::filesystem::path fallback = UserCacheFolder();
  EXPECT_TRUE(fallback.empty() || fallback.is_absolute()) << fallback;
  EXPECT_NE(fallback, std::filesystem::path("relative/cache") / "trickster");
  if (const char* home = std::getenv("HOME"); home && *home) {
    EXPECT_EQ(fallback, std::filesystem::path(home) / ".cache" / "trickster");
  }
}

// A picture file's source reads its raster from the cache when the cache holds it, and makes it
// again when the file changed.
TEST_F(RasterCacheTest, PictureFilesRasteriseOnceAcrossSourcesAndAgainWhenEdited) {
  const std::filesystem::path svg = root / "square.svg";
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)";
  auto cacheOnDisk = std::make_shared<const RasterCache>(root / "cache");
  auto make = [&] { return ImageFileSource::ReadCached(svg, 24, 24, cacheOnDisk.get()); };

  const int rasterised = Loads().pictures, read = Loads().cachedPictures;
  SurfacePtr first = make();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Loads().pictures, rasterised + 1);
  SurfacePtr second = make();  // a later launch, or the picture made again after being freed
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Loads().pictures, rasterised + 1);
  EXPECT_EQ(Loads().cachedPictures, read + 1);
  EXPECT_TRUE(SameTexels(*first, *second));

  std::ofstream(svg, std::ios::trunc)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00f"/></svg>)";
  SurfacePtr edited = make();
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(Loads().pictures, rasterised + 2);
  const std::uint32_t centre = static_cast<const std::uint32_t*>(edited->pixels)[12 * edited->pitch / 4 + 12];
  EXPECT_EQ(centre & 0xffffffu, 0x0000ffu) << std::hex << centre;  // blue, not the red of before
}

TEST_F(RasterCacheTest, AnEmojiIsDrawnOnceAndReadBackForEveryLaterSource) {
  auto cacheOnDisk = std::make_shared<const RasterCache>(root / "cache");
  const int drawn = Loads().pictures, read = Loads().cachedPictures;
  EmojiSource first("🐱", cacheOnDisk);
  if (first.Size().x <= 0) GTEST_SKIP() << "no emoji font";
  SurfacePtr drawnTexels = first.Rasterise();
  ASSERT_NE(drawnTexels, nullptr);
  EXPECT_EQ(Loads().pictures, drawn + 1);

  SurfacePtr again = EmojiSource("🐱", cacheOnDisk).Rasterise();  // a later launch, or after a release
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Loads().pictures, drawn + 1);
  EXPECT_EQ(Loads().cachedPictures, read + 1);
  EXPECT_TRUE(SameTexels(*drawnTexels, *again));

  // Another glyph of the same size is another entry.
  SurfacePtr dog = EmojiSource("🐶", cacheOnDisk).Rasterise();
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(Loads().pictures, drawn + 2);
  EXPECT_FALSE(SameTexels(*drawnTexels, *dog));
}

}  // namespace
