/*
 * Creates, converts and edits 32-bit pictures in main memory. Centred and Scaled draw into a fresh
 * surface from NewSurface, so a size of zero or less, or a failed SDL call there, reaches the
 * caller as nullptr. MultiplyAlpha, BleedIntoTransparent and BlendOver work in place and read
 * pixels as ARGB words without looking at the format, so a surface must be ARGB8888, as ToArgb
 * returns it, before it gets there.
 */
#include "engine/render/surfaces.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

SurfacePtr NewSurface(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

SurfacePtr ToArgb(SurfacePtr surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr Centred(SurfacePtr surface, int w, int h) {
  surface = ToArgb(std::move(surface));
  if (!surface || (surface->w == w && surface->h == h)) return surface;
  SurfacePtr out = NewSurface(w, h);
  if (!out) return nullptr;
  // With blending off, the blit copies colour and alpha unchanged instead of mixing them with the
  // empty target.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  // A larger surface gets a negative offset and SDL clips it: 10 wide into 6 gives x = -2, which
  // keeps columns 2 to 7.
  SDL_Rect to{(w - surface->w) / 2, (h - surface->h) / 2, surface->w, surface->h};
  SDL_BlitSurface(surface.get(), nullptr, out.get(), &to);
  return out;
}

SurfacePtr Scaled(const SDL_Surface& surface, int w, int h) {
  SurfacePtr out = NewSurface(w, h);
  if (!out) return nullptr;
  SDL_Surface* src = const_cast<SDL_Surface*>(&surface);
  // SDL stretches only between surfaces of one format, so the source has to be ARGB8888 already;
  // otherwise this fails and the caller gets nullptr.
  if (SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

void MultiplyAlpha(SDL_Surface& surface, float alpha) {
  if (alpha >= 1) return;
  // Fixed point in 256ths, so the shift by 8 below divides: alpha 0.5 gives 128, and a pixel alpha
  // of 200 becomes 200 * 128 >> 8 = 100.
  const auto scale = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 256.0f);
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) row[x] = (((row[x] >> 24) * scale >> 8) << 24) | (row[x] & 0x00ffffffu);
  }
}

void BleedIntoTransparent(SDL_Surface& surface) {
  // Pitch is in bytes and may include padding, so rows are stepped by stride, not by w.
  const int w = surface.w, h = surface.h, stride = surface.pitch / 4;
  auto* pixels = static_cast<std::uint32_t*>(surface.pixels);
  const std::vector<std::uint32_t> before(pixels, pixels + static_cast<size_t>(stride) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (before[y * stride + x] >> 24) continue;
      std::uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::uint32_t p = before[ny * stride + nx];
          // Only visible neighbours count, so the colour hidden in transparent ones cannot pull
          // the average.
          if (!(p >> 24)) continue;
          r += (p >> 16) & 0xff;
          g += (p >> 8) & 0xff;
          b += p & 0xff;
          ++n;
        }
      }
      // The top byte stays 0, so the pixel remains invisible: two neighbours with red 200 and 100
      // give it red 150. Without a visible neighbour it keeps its value.
      if (n) pixels[y * stride + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  }
}

void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
  // Clips to the overlap of both surfaces. With x = -3, drawing starts at column 0 of dst, which
  // reads column 3 of src; without overlap the loops do not run.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
  for (int py = y0; py < y1; ++py) {
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst.pixels) + py * dst.pitch);
    auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src.pixels) + (py - y) * src.pitch);
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t sp = s[px - x];
      const float sa = static_cast<float>(sp >> 24) / 255.0f;
      // Besides saving work, this keeps oa above zero for the division below.
      if (sa <= 0) continue;
      const std::uint32_t dp = d[px];
      const float da = static_cast<float>(dp >> 24) / 255.0f;
      const float oa = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((sp >> shift) & 0xff), dc = static_cast<float>((dp >> shift) & 0xff);
        // Each colour is weighted by its own alpha, then divided by the combined one. Over an
        // empty pixel da is 0, so the result is sc * sa / sa, the source colour undarkened.
        return static_cast<std::uint32_t>(std::clamp((sc * sa + dc * da * (1 - sa)) / oa + 0.5f, 0.0f, 255.0f));
      };
      const auto a = static_cast<std::uint32_t>(oa * 255.0f + 0.5f);
      d[px] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

}  // namespace eng
