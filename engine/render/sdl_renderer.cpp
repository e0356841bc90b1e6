/*
 * Draws a frame as batches of SDL triangles. Render takes the cameras by depth and then the
 * interface, setting the base view for each pass, and components call back into the drawing
 * methods, which all end in Queue. Queue turns vertices into screen pixels and gathers them for as
 * long as the texture stays the same; Flush sends them. Because drawing waits in the batch, a
 * camera's clear and a component's request for Sdl() flush first, which keeps the picture in
 * drawing order.
 */
#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/render/draw_observer.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/texture.h"
#include "engine/render/texture_slot.h"
#include "engine/text/text_pictures.h"

namespace eng {

namespace {

constexpr float kWholeTexture[4] = {0, 0, 1, 1};

// Clamps before the cast, as an out-of-range float has no defined Uint8 value, then rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// SDL returns null while no video driver is initialised, which counts as not offscreen.
bool OffscreenVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

// orthographicSize is half the visible height in world units and must not be zero. With a 1080
// pixel high screen and size 5, ppu is 108, so a point one unit above an unrotated, unscaled
// camera lands at y = 540 - 108 = 432. The negative ppu turns y up into SDL's y down.
Affine2 WorldToScreenMatrix(const Camera& camera, Vec2 screen) {
  const float ppu = screen.y / (2 * camera.orthographicSize);
  const Affine2 toPixels{ppu, 0, 0, -ppu, screen.x * 0.5f, screen.y * 0.5f};
  return toPixels * camera.GetTransform().WorldMatrix().Inverse();
}

// One unit is one pixel: on a 1920 × 1080 screen (100, 50) lands at (1060, 490).
Affine2 InterfaceToScreenMatrix(Vec2 screen) { return {1, 0, 0, -1, screen.x * 0.5f, screen.y * 0.5f}; }

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : sdl_(sdl), waitsForFrame_(OffscreenVideo()) {}

// Textures made for sdl_ are released here, so the SDL renderer must outlive this object, which
// does not destroy it.
SdlRenderer::~SdlRenderer() { ReleaseRendererTextures(sdl_); }

void SdlRenderer::Render(Engine& engine) {
  stats_ = {};
  batches_ = 0;
  if (SpriteManifest* sprites = engine.Sprites()) {
    // A new scene: the pictures of what it replaced go, unless the new one holds them too or
    // they were prepared for it; those prepared ahead are uploaded a few each frame, so the
    // frame that first shows them has them ready.
    if (engine.SceneLoadCount() != releasedAtLoad_) {
      releasedAtLoad_ = engine.SceneLoadCount();
      sprites->ReleaseUnheld();
    }
    sprites->UploadPrepared(sdl_, kUploadMsPerFrame);
  }
  TextPictures::MakeRequested(*this);
  const Vec2 screen = engine.ScreenSize();
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

  std::vector<Camera*> cameras;
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  // Lower depth draws first, so higher depth paints over it; the stable sort keeps cameras of
  // equal depth in the order they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras.empty() || !cameras.front()->clearBackground) {
    // Nothing else paints every pixel; last frame's picture must not show through.
    Clear({0, 0, 0, 255});
  }

  // Gathered once per frame as plain pointers; each camera picks and sorts its own share of the
  // world list.
  DrawLists lists = CollectRenderables(engine);
  for (Camera* camera : cameras) {
    if (camera->clearBackground) {
      // Triangles queued by the camera before must reach SDL ahead of the clear, or they would
      // appear on top of the new background.
      Flush();
      const Color& bg = camera->background;
      Clear({Byte(bg.r), Byte(bg.g), Byte(bg.b), Byte(bg.a)});
    }
    camera_ = camera;
    views_.assign(1, WorldToScreenMatrix(*camera, screen));
    DrawList(WorldDrawOrder(lists.world, *camera));
  }

  camera_ = nullptr;
  views_.assign(1, InterfaceToScreenMatrix(screen));
  SortInterface(lists.interface);
  DrawList(lists.interface);
  // Sends the last batch, which nothing else would send this frame; batches_ is complete only
  // after this.
  Flush();
  stats_.batches = batches_;
  if (waitsForFrame_) {
    // Reading a pixel back returns once the frame is drawn.
    Uint32 pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  }
}

// Goes straight to SDL without flushing, so a caller with queued drawing must flush first.
void SdlRenderer::Clear(SDL_Color color) {
  SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(sdl_);
  if (observer_) observer_->Cleared(color);
}

void SdlRenderer::DrawList(const std::vector<Renderable*>& list) {
  // A copy, since the loop rewrites views_ and a component's push may move its storage. The caller
  // must have set the pass's view already.
  const Affine2 base = views_.front();
  for (Renderable* r : list) {
    // A component that forgets a Pop must not shift everything drawn after it.
    views_.assign(1, base);
    alphas_.assign(1, 1.0f);
    r->Draw(*this);
    ++stats_.renderables;
  }
}

SDL_Renderer* SdlRenderer::Sdl() const {
  Flush();
  return sdl_;
}

// The bottom entry stays, so an unmatched Pop is ignored and views_.back() remains valid.
void SdlRenderer::PopView() {
  if (views_.size() > 1) views_.pop_back();
}

void SdlRenderer::PopAlpha() {
  if (alphas_.size() > 1) alphas_.pop_back();
}

// The group's alpha scales only the alpha channel, as blending applies it to the colour: tint
// alpha 0.8 in a group at 0.5 gives 0.4, or 102.
SDL_Color SdlRenderer::ToSdl(Color c) const {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alphas_.back())};
}

// Turns the region from texture pixels into 0..1 coordinates: x 64 and width 64 in a 256 wide
// texture give 0.25 to 0.5. Null means the sprite cannot be drawn, and uv is then unset or
// unchanged; callers must not pass that null on, as it would mean a plain fill.
const Texture* SdlRenderer::SpriteTexture(const Sprite& sprite, float uv[4]) const {
  if (!sprite.source || sprite.region.w <= 0 || sprite.region.h <= 0) return nullptr;
  const Texture* texture = sprite.source->Get(sdl_);
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  uv[0] = sprite.region.x / w;
  uv[1] = sprite.region.y / h;
  uv[2] = (sprite.region.x + sprite.region.w) / w;
  uv[3] = (sprite.region.y + sprite.region.h) / h;
  return texture;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Affine2& model, Color tint, bool flipX, bool flipY) {
  float uv[4];
  const Texture* texture = SpriteTexture(sprite, uv);
  if (!texture) return;
  // Mirroring swaps texture coordinates and leaves the rectangle alone, so an off-centre pivot
  // keeps its place.
  if (flipX) std::swap(uv[0], uv[2]);
  if (flipY) std::swap(uv[1], uv[3]);
  const Vec2 size = sprite.SizeInUnits();
  // The pivot is a fraction of the size from the lower left: pivot (0.5, 0) and size 2 × 3 give a
  // rectangle starting at (-1, 0).
  Quad(texture, {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y}, uv, model, tint);
}

void SdlRenderer::DrawSpriteInRect(const Sprite& sprite, Rect local, const Affine2& model, Color tint) {
  float uv[4];
  if (const Texture* texture = SpriteTexture(sprite, uv)) Quad(texture, local, uv, model, tint);
}

void SdlRenderer::DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                                const Affine2& model) {
  float uv[4] = {0, 0, 1, 1};
  const Texture* texture = nullptr;
  if (sprite && !(texture = SpriteTexture(*sprite, uv))) return;
  QueueTriangles(texture, vertices, indices, model, uv);
}

void SdlRenderer::DrawTextureTriangles(const Texture& texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices, const Affine2& model) {
  QueueTriangles(&texture, vertices, indices, model, kWholeTexture);
}

void SdlRenderer::FillRect(Rect local, const Affine2& model, Color color) {
  Quad(nullptr, local, kWholeTexture, model, color);
}

void SdlRenderer::Quad(const Texture* texture, Rect local, const float uv[4], const Affine2& model, Color color) {
  // Corners counter-clockwise from the lower left; uv v runs down the texture.
  const Vertex corners[4] = {
      {{local.x, local.y}, color, {0, 1}},
      {{local.x + local.w, local.y}, color, {1, 1}},
      {{local.x + local.w, local.y + local.h}, color, {1, 0}},
      {{local.x, local.y + local.h}, color, {0, 0}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (Queue(texture, corners, kIndices, model, uv) && observer_)
    observer_->Rectangle(texture, uv, local, views_.back() * model, ToSdl(color));
}

void SdlRenderer::QueueTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices, const Affine2& model, const float uvMap[4]) {
  if (!Queue(texture, vertices, indices, model, uvMap) || !observer_) return;
  // Queue has just appended these vertices at the end of the batch. With 10 in the batch and 4
  // new, they start at 6; the caller's indices count from there, so they are passed on unshifted.
  const size_t first = batchVertices_.size() - vertices.size();
  observer_->Triangles(texture, std::span<const SDL_Vertex>(batchVertices_).subspan(first), indices);
}

bool SdlRenderer::Queue(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Affine2& model, const float uvMap[4]) {
  const int count = static_cast<int>(vertices.size());
  if (count == 0 || indices.empty() || indices.size() % 3 != 0) return false;
  // One index out of range drops the whole call: once shifted, it could reach another component's
  // vertices or run past the batch.
  if (std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; })) return false;
  // Blending leaves the target as it was under a fully transparent triangle: hidden screens and
  // faded-out groups cost no fill.
  if (std::all_of(vertices.begin(), vertices.end(), [this](const Vertex& v) { return ToSdl(v.color).a == 0; }))
    return false;
  // A null texture counts as a texture of its own, so plain fills between sprites split batches.
  // Flush resets batchTexture_, so the new one is set after it.
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const Affine2 toScreen = views_.back() * model;
  const int first = static_cast<int>(batchVertices_.size());
  for (const Vertex& v : vertices) {
    const Vec2 p = toScreen.Apply(v.position);
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = ToSdl(v.color);
    // Maps 0..1 into the region: 0.5 between 0.25 and 0.5 gives 0.375. Swapped ends work too,
    // which is how mirroring gets through.
    out.tex_coord = {uvMap[0] + (uvMap[2] - uvMap[0]) * v.uv.x, uvMap[1] + (uvMap[3] - uvMap[1]) * v.uv.y};
    batchVertices_.push_back(out);
  }
  // Indices count from the caller's first vertex, so they are shifted to where those vertices lie
  // in the batch.
  for (int i : indices) batchIndices_.push_back(first + i);
  return true;
}

void SdlRenderer::Flush() const {
  if (!batchIndices_.empty()) {
    // Geometry ignores vertex alpha unless the draw blend mode is blend.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, batchTexture_ ? batchTexture_->Sdl() : nullptr, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++batches_;
  }
  // Clearing keeps the vectors' capacity, so later batches can reuse the memory.
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

}  // namespace eng
