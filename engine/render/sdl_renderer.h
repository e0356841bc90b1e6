#pragma once
// The renderer on SDL_Renderer: one world pass per enabled camera (by increasing depth; each
// clears to its background when asked), then one interface pass. Everything is drawn as
// SDL_RenderGeometry triangles, queued and sent in one call per run of the same texture.
// Coordinates sent to SDL are the Host's logical screen pixels; SDL letterboxes them.
// On SDL's offscreen video driver each Render waits for its frame to be drawn: nothing swaps an
// offscreen target, and without a swap the GL driver keeps queueing frame after frame.
#include <vector>

#include <SDL.h>

#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace eng {

// Drawing space of CAMERA's world pass to screen pixels of a SCREEN-sized target (origin
// top-left, y down), the same mapping as Camera::WorldToScreen.
Affine2 WorldToScreenMatrix(const Camera& camera, Vec2 screen);
// Drawing space the interface pass starts in: pixels, origin at the screen centre, y up.
Affine2 InterfaceToScreenMatrix(Vec2 screen);

class DrawObserver;

class SdlRenderer final : public Renderer, public RenderContext {
 public:
  // SDL stays the caller's; it must outlive this renderer.
  explicit SdlRenderer(SDL_Renderer* sdl);
  // Frees the textures made for SDL.
  ~SdlRenderer() override;

  void Render(Engine& engine) override;

  struct FrameStats {
    int renderables = 0;  // Draw calls on components
    int batches = 0;      // SDL_RenderGeometry calls
  };
  const FrameStats& LastFrame() const { return stats_; }
  // OBSERVER (null: none) hears of everything drawn from now on; it must outlive its use.
  void SetObserver(DrawObserver* observer) { observer_ = observer; }

  // RenderContext
  SDL_Renderer* Sdl() const override;
  SDL_Renderer* Device() const override { return sdl_; }
  const Affine2& View() const override { return views_.back(); }
  void PushView(const Affine2& drawingToScreen) override { views_.push_back(drawingToScreen); }
  void PopView() override;
  const Camera* CurrentCamera() const override { return camera_; }
  void PushAlpha(float alpha) override { alphas_.push_back(alphas_.back() * alpha); }
  void PopAlpha() override;
  void DrawSprite(const Sprite& sprite, const Affine2& model, Color tint, bool flipX = false,
                  bool flipY = false) override;
  void DrawSpriteInRect(const Sprite& sprite, Rect local, const Affine2& model, Color tint) override;
  void DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                     const Affine2& model) override;
  void DrawTextureTriangles(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Affine2& model) override;
  void FillRect(Rect local, const Affine2& model, Color color) override;

 private:
  void DrawList(const std::vector<Renderable*>& list);
  // Texture of SPRITE and its region in texture UV (u0, v0 top-left, u1, v1 bottom-right).
  const Texture* SpriteTexture(const Sprite& sprite, float uv[4]) const;
  void Quad(const Texture* texture, Rect local, const float uv[4], const Affine2& model, Color color);
  // Queues triangles in local space; UV_MAP maps their uv into the texture. False when nothing
  // is queued: the indices do not make triangles of the vertices, or every vertex is transparent.
  bool Queue(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
             const Affine2& model, const float uvMap[4]);
  // Queue, telling the observer of the triangles.
  void QueueTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine2& model, const float uvMap[4]);
  void Clear(SDL_Color color);
  void Flush() const;
  SDL_Color ToSdl(Color c) const;

  // Time a frame may spend uploading pictures prepared ahead.
  static constexpr double kUploadMsPerFrame = 2.0;

  SDL_Renderer* sdl_;
  int releasedAtLoad_ = -1;  // the scene load after which the pictures unheld were last released
  std::vector<Affine2> views_{Affine2{}};
  std::vector<float> alphas_{1.0f};
  const Camera* camera_ = nullptr;
  FrameStats stats_;
  DrawObserver* observer_ = nullptr;
  const bool waitsForFrame_;

  // The queue of triangles waiting to be sent; mutable because Sdl() sends it.
  mutable const Texture* batchTexture_ = nullptr;
  mutable std::vector<SDL_Vertex> batchVertices_;
  mutable std::vector<int> batchIndices_;
  mutable int batches_ = 0;
};

}  // namespace eng
