#pragma once
// A hidden window with an OpenGL SDL_Renderer for tests that draw and read pixels back, and an
// engine whose screen matches it, with our renderer set.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"
#include "tests/support/test_engine.h"

namespace eng {
class Camera;
class GameObject;
class SdlRenderer;
}  // namespace eng

namespace testing_support {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* Sdl() const { return renderer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The pixel at (X, Y) of what was drawn last (origin top-left).
  Rgba Pixel(int x, int y) const;
  Rgba Pixel(eng::Vec2 at) const { return Pixel(static_cast<int>(at.x), static_cast<int>(at.y)); }
  // Every pixel of AREA, row by row.
  std::vector<Rgba> Pixels(SDL_Rect area) const;

 private:
  int width_, height_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// An engine drawing into an offscreen target through SdlRenderer.
class RenderedEngine {
 public:
  RenderedEngine(int width, int height, const char* contentDir = TRICKSTER_CONTENT_DIR);
  ~RenderedEngine();

  eng::Engine& Engine() { return engine_.Get(); }
  OffscreenTarget& Target() { return target_; }
  eng::SdlRenderer& Renderer() { return *renderer_; }
  // A main camera at (0, 0, -10) with a black background.
  eng::Camera* AddCamera(float orthographicSize = 8);
  void Render();
  Rgba Pixel(eng::Vec2 at) const { return target_.Pixel(at); }

 private:
  OffscreenTarget target_;  // outlives the engine, whose textures belong to its renderer
  TestEngine engine_;
  eng::SdlRenderer* renderer_ = nullptr;
};

}  // namespace testing_support
