/*
 * Opens a hidden OpenGL window with an SDL renderer, reads drawn pixels back, and sets up an
 * engine that draws into it. Construction stops at the first SDL step that fails and leaves the
 * later handles null, which Ok() reports and the pixel reads check. The engine gets a renderer
 * only when the target came up, so tests ask Ok() before they render.
 */
#include "tests/engine/render/offscreen_target.h"

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture_slot.h"

namespace testing_support {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  videoStarted_ = true;
  window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!window_) return;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_) SDL_RenderSetLogicalSize(renderer_, width, height);
}

OffscreenTarget::~OffscreenTarget() {
  if (renderer_) {
    // Has to come first, because SDL_DestroyRenderer also frees the textures created with that
    // renderer.
    eng::ReleaseRendererTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rgba OffscreenTarget::Pixel(int x, int y) const {
  SDL_Rect rect{x, y, 1, 1};
  std::uint32_t p = 0;
  if (!renderer_ || SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return {-1, -1, -1, -1};
  // The format keeps alpha in the top byte, then red, green, blue: 0xff102030 gives {16, 32, 48,
  // 255}.
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff),
          static_cast<int>(p >> 24)};
}

std::vector<Rgba> OffscreenTarget::Pixels(SDL_Rect area) const {
  std::vector<std::uint32_t> raw(static_cast<size_t>(area.w * area.h));
  std::vector<Rgba> out;
  // The pitch is in bytes, four per pixel. A failed read gives an empty list, not a list of zeros.
  if (!renderer_ || SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, raw.data(), area.w * 4) != 0) return out;
  for (std::uint32_t p : raw)
    out.push_back({static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff),
                   static_cast<int>(p >> 24)});
  return out;
}

RenderedEngine::RenderedEngine(int width, int height, const char* contentDir)
    : target_(width, height), engine_(contentDir) {
  engine_->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  if (!target_.Ok()) return;
  auto renderer = std::make_unique<eng::SdlRenderer>(target_.Sdl());
  // Taken before the pointer is moved away. It stays null if the target failed, and Renderer()
  // must not be called then.
  renderer_ = renderer.get();
  engine_->SetRenderer(std::move(renderer));
}

RenderedEngine::~RenderedEngine() = default;

eng::Camera* RenderedEngine::AddCamera(float orthographicSize) {
  eng::GameObject* o = engine_->CreateObject("Camera");
  o->GetTransform().SetPosition({0, 0, -10});
  auto* camera = o->AddComponent<eng::Camera>();
  camera->orthographicSize = orthographicSize;
  camera->background = eng::Color::Black();
  camera->isMain = true;
  return camera;
}

void RenderedEngine::Render() { engine_->Render(); }

}  // namespace testing_support
