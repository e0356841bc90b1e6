/*
 * Turns a source's bytes and a raster size into a compressed file and back into a surface.
 * HeaderFor computes the header fields both directions share: Store adds the texels' checksum and
 * packed length and writes them, while Find builds the same fields from its own arguments and
 * compares them before unpacking. EntryPath names the file from that header too. The methods only
 * read the folder, so concurrent calls meet only in the file system, where Store's rename puts a
 * finished file in place.
 */
#include "engine/render/raster_cache.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <zlib.h>

namespace eng {

namespace {

// Eight bytes with no terminating zero, hence memcmp. A change to Header or to the texel layout
// needs a new value here: Find then refuses the older entries, and Store replaces them, as the
// file name does not depend on it.
constexpr char kMagic[8] = {'T', 'R', 'K', 'R', 'A', 'S', '0', '1'};

// What an entry starts with; the compressed texels (rows of W × 4 bytes, top to bottom) follow.
struct Header {
  char magic[8];
  std::uint32_t width, height;
  std::uint64_t sourceLength;
  std::uint64_t sourceHash;      // FNV-1a of the source's bytes
  std::uint32_t sourceCrc;       // CRC-32 of the source's bytes
  std::uint32_t texelCrc;        // CRC-32 of the uncompressed texels
  std::uint64_t packedLength;    // bytes of compressed texels after the header
};
// The header goes to disk as raw memory, so its fields must leave no padding: 8 + 4 + 4 + 8 + 8 +
// 4 + 4 + 8 = 48.
static_assert(sizeof(Header) == 48);

// Bytes are taken as unsigned: a signed 0xE9 would be sign-extended and change the hash's upper
// bits too.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::uint32_t Crc(const void* data, size_t length) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* bytes = static_cast<const Bytef*>(data);
  while (length > 0) {  // crc32 takes a uInt length
    const auto chunk = static_cast<uInt>(std::min<size_t>(length, 1u << 30));
    crc = crc32(crc, bytes, chunk);
    bytes += chunk;
    length -= chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

// Leaves texelCrc and packedLength zero, since they depend on the picture; Store fills them in.
Header HeaderFor(std::string_view source, int w, int h) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(w);
  header.height = static_cast<std::uint32_t>(h);
  header.sourceLength = source.size();
  header.sourceHash = Fnv1a(source);
  header.sourceCrc = Crc(source.data(), source.size());
  return header;
}

// Texels of PICTURE as tight rows.
std::vector<unsigned char> Rows(const SDL_Surface& picture) {
  // SDL may pad rows, so the pitch can exceed w * 4; the padding is dropped here. Needs four-byte
  // pixels, which Store has checked.
  const size_t row = static_cast<size_t>(picture.w) * 4;
  std::vector<unsigned char> texels(row * static_cast<size_t>(picture.h));
  for (int y = 0; y < picture.h; ++y)
    std::memcpy(texels.data() + row * static_cast<size_t>(y), static_cast<const unsigned char*>(picture.pixels) + y * picture.pitch, row);
  return texels;
}

}  // namespace

// Hashes the whole source on each call. The source's length is not in the name, so only Find's
// header comparison checks it.
std::filesystem::path RasterCache::EntryPath(std::string_view source, int w, int h) const {
  const Header key = HeaderFor(source, w, h);
  return folder_ / fmt::format("{:016x}-{:08x}-{}x{}.raster", key.sourceHash, key.sourceCrc, w, h);
}

SurfacePtr RasterCache::Find(std::string_view source, int w, int h) const {
  if (folder_.empty() || w <= 0 || h <= 0) return nullptr;
  std::ifstream in(EntryPath(source, w, h), std::ios::binary);
  if (!in) return nullptr;
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
  const Header want = HeaderFor(source, w, h);
  if (std::memcmp(header.magic, want.magic, sizeof kMagic) != 0 || header.width != want.width ||
      header.height != want.height || header.sourceLength != want.sourceLength ||
      header.sourceHash != want.sourceHash || header.sourceCrc != want.sourceCrc)
    return nullptr;
  // Bounds the length read from the file before memory is set aside for it. At 100 × 50 the texels
  // take 20000 bytes, so up to 20000 + 200 + 1024 = 21224 packed bytes are accepted.
  const size_t rawLength = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  // A deflated picture is never much larger than the picture itself.
  if (header.packedLength == 0 || header.packedLength > rawLength + rawLength / 100 + 1024) return nullptr;
  std::vector<unsigned char> packed(header.packedLength);
  if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packed.size()))) return nullptr;
  if (in.peek() != std::char_traits<char>::eof()) return nullptr;  // more than an entry holds

  SurfacePtr picture = NewSurface(w, h);
  if (!picture) return nullptr;
  // Unpacked straight into the picture when its rows are tight (as ARGB8888 rows are), so a
  // picture read costs its texels once, not twice.
  const bool tight = picture->pitch == w * 4;
  std::vector<unsigned char> rows(tight ? 0 : rawLength);
  unsigned char* texels = tight ? static_cast<unsigned char*>(picture->pixels) : rows.data();
  // uncompress takes the buffer's capacity here and leaves the count it wrote. A stream that
  // unpacks to fewer bytes still returns Z_OK, which is why the count is compared as well.
  uLongf unpacked = static_cast<uLongf>(rawLength);
  if (uncompress(texels, &unpacked, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      unpacked != rawLength || Crc(texels, rawLength) != header.texelCrc)
    return nullptr;
  if (!tight) {
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<unsigned char*>(picture->pixels) + y * picture->pitch, rows.data() + row * static_cast<size_t>(y), row);
  }
  return picture;
}

bool RasterCache::Store(std::string_view source, const SDL_Surface& picture) const {
  if (folder_.empty() || picture.format->format != SDL_PIXELFORMAT_ARGB8888 || picture.w <= 0 || picture.h <= 0)
    return false;
  const std::vector<unsigned char> texels = Rows(picture);
  Header header = HeaderFor(source, picture.w, picture.h);
  header.texelCrc = Crc(texels.data(), texels.size());
  // compressBound gives the worst case; compress2 then lowers packedLength to the bytes really
  // used, and only those are written.
  uLongf packedLength = compressBound(static_cast<uLong>(texels.size()));
  std::vector<unsigned char> packed(packedLength);
  // The quickest level: flat-coloured artwork packs well at any level, and reading is what counts.
  if (compress2(packed.data(), &packedLength, texels.data(), static_cast<uLong>(texels.size()), 1) != Z_OK) return false;
  header.packedLength = packedLength;

  std::error_code ec;
  // The error is not looked at: without a folder the temporary file fails to open and the stream
  // check below returns false.
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path entry = EntryPath(source, picture.w, picture.h);
  static std::atomic<unsigned> serial{0};
  std::filesystem::path temporary = entry;
  // The serial gives each store in this process its own name; the counter makes a clash with
  // another process unlikely.
  temporary += fmt::format(".{}-{}.part", static_cast<unsigned long>(SDL_GetPerformanceCounter()), serial++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packedLength));
    // Closing flushes the last buffered bytes, so a full disk shows in the stream's state before
    // the entry is renamed.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, entry, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

// An empty result turns the cache off, since Find and Store return at once for an empty folder.
// Relative paths are passed over because they would depend on the working directory.
std::filesystem::path UserCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "trickster";
#if !defined(_WIN32) && !defined(__ANDROID__) && !defined(__APPLE__)
  const char* home = std::getenv("HOME");
  if (home && *home && std::filesystem::path(home).is_absolute()) return std::filesystem::path(home) / ".cache" / "trickster";
#endif
  if (char* pref = SDL_GetPrefPath("Trickster", "Trickster")) {
    std::filesystem::path folder = std::filesystem::path(pref) / "cache";
    SDL_free(pref);
    return folder;
  }
  return {};
}

}  // namespace eng
