/*
 * Copies the render target's pixels into a surface, makes them opaque and writes them as a PNG.
 * SaveFrame first renders a fresh frame, lifting any suspension of drawing just for that call, and
 * then takes the same path.
 */
#include "engine/render/screenshot.h"

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/surfaces.h"

namespace eng {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& png) {
  if (!renderer) return false;
  // The viewport and scale are in logical pixels; reading back works in the target's own.
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetScale(renderer, &sx, &sy);
  // A 1080x1920 viewport at scale 0.5 covers 540x960 real pixels, so that is the size of the
  // picture.
  const int w = static_cast<int>(std::lround(viewport.w * sx)), h = static_cast<int>(std::lround(viewport.h * sy));
  SurfacePtr shot = NewSurface(w, h);
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    log::Error("Screenshot {} could not be read back: {}", png.string(), SDL_GetError());
    return false;
  }
  // The screen is opaque whatever the blending left in the target's alpha.
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond four bytes per pixel.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
    for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
  }
  if (png.has_parent_path()) {
    std::error_code ignored;
    // The error code keeps this from throwing; if the folder is really missing, saving below fails
    // and is logged.
    std::filesystem::create_directories(png.parent_path(), ignored);
  }
  if (IMG_SavePNG(shot.get(), png.string().c_str()) != 0) {
    log::Error("Screenshot {} could not be written: {}", png.string(), IMG_GetError());
    return false;
  }
  return true;
}

bool SaveFrame(Engine& engine, SDL_Renderer* renderer, const std::filesystem::path& png) {
  const bool suspended = engine.DrawingSuspended();
  engine.SuspendDrawing(false);
  engine.Render();
  // The caller's setting is put back before the save, so it is restored whether or not that
  // succeeds.
  engine.SuspendDrawing(suspended);
  return SaveScreenshot(renderer, png);
}

}  // namespace eng
