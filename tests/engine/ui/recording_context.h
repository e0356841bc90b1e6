/*
 * Stands in for a real drawing pass: each draw call becomes one entry in a list, with its points
 * already in screen pixels and its alpha already multiplied out. Views and alphas are kept on two
 * stacks that start with one entry, and pushes and pops must match, because every draw reads the
 * top of both. The draw methods all reduce their arguments to points and an alpha and hand them to
 * one private method that applies the current state.
 */
#pragma once
// A drawing context that writes down what is drawn, in screen pixels, with the alpha in force.
#include <SDL_render.h>

#include <optional>
#include <vector>

#include "engine/render/render_context.h"

namespace ui_test {

// A copy of the state at the moment of drawing, except for the sprite, which is only pointed to
// and must outlive any use of it.
struct DrawnShape {
  const eng::Sprite* sprite = nullptr;  // null for plain colour
  std::vector<eng::Vec2> screen;        // every vertex (corners for rectangles), in pixels
  float alpha = 1;                      // the vertex alpha times the context's alpha
  std::optional<SDL_Rect> clip;         // the renderer's clip while drawing, when one is set

  // Throws when there are no points, as for a triangle draw without vertices.
  eng::Rect Bounds() const {
    eng::Vec2 lo = screen.at(0), hi = screen.at(0);
    for (eng::Vec2 p : screen) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

class RecordingContext : public eng::RenderContext {
 public:
  // VIEW is the drawing space the pass starts in; SDL, when given, is asked for its clip.
  explicit RecordingContext(eng::Affine2 view = {}, SDL_Renderer* sdl = nullptr) : sdl_(sdl), views_{view} {}

  // In the order of the draw calls, so later entries lie on top.
  std::vector<DrawnShape> drawn;

  SDL_Renderer* Sdl() const override { return sdl_; }
  SDL_Renderer* Device() const override { return sdl_; }
  const eng::Affine2& View() const override { return views_.back(); }
  // Replaces the view in force and does not combine with it; the caller passes a complete view.
  void PushView(const eng::Affine2& v) override { views_.push_back(v); }
  void PopView() override { views_.pop_back(); }
  const eng::Camera* CurrentCamera() const override { return nullptr; }
  // Stores the running product, so the top entry is the alpha of all open groups: 0.5 inside 0.5
  // gives 0.25.
  void PushAlpha(float a) override { alphas_.push_back(alphas_.back() * a); }
  void PopAlpha() override { alphas_.pop_back(); }
  size_t ViewDepth() const { return views_.size(); }
  size_t AlphaDepth() const { return alphas_.size(); }

  void DrawSprite(const eng::Sprite& sprite, const eng::Affine2& model, eng::Color tint, bool, bool) override {
    // Records only the model's origin; the sprite's size and the two flags do not enter.
    Record(&sprite, {{0, 0}}, model, tint.a);
  }
  void DrawSpriteInRect(const eng::Sprite& sprite, eng::Rect r, const eng::Affine2& model, eng::Color tint) override {
    Record(&sprite, Corners(r), model, tint.a);
  }
  void DrawTriangles(const eng::Sprite* sprite, std::span<const eng::Vertex> vertices, std::span<const int>,
                     const eng::Affine2& model) override {
    std::vector<eng::Vec2> points;
    for (const eng::Vertex& v : vertices) points.push_back(v.position);
    // The first vertex's alpha speaks for the whole mesh, and the indices are not kept.
    Record(sprite, points, model, vertices.empty() ? 1 : vertices[0].color.a);
  }
  void DrawTextureTriangles(const eng::Texture&, std::span<const eng::Vertex> vertices, std::span<const int> indices,
                            const eng::Affine2& model) override {
    // The texture is not recorded, so the entry has a null sprite, just like plain colour.
    DrawTriangles(nullptr, vertices, indices, model);
  }
  void FillRect(eng::Rect r, const eng::Affine2& model, eng::Color color) override {
    Record(nullptr, Corners(r), model, color.a);
  }

 private:
  static std::vector<eng::Vec2> Corners(eng::Rect r) {
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  }
  void Record(const eng::Sprite* sprite, const std::vector<eng::Vec2>& local, const eng::Affine2& model, float a) {
    DrawnShape shape;
    shape.sprite = sprite;
    // The model is applied first, then the view.
    for (eng::Vec2 p : local) shape.screen.push_back((View() * model).Apply(p));
    shape.alpha = a * alphas_.back();
    // The clip is read now because it may have changed by the time a test looks at the entry.
    if (sdl_ && SDL_RenderIsClipEnabled(sdl_)) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(sdl_, &clip);
      shape.clip = clip;
    }
    drawn.push_back(shape);
  }

  SDL_Renderer* sdl_;
  std::vector<eng::Affine2> views_;
  // The starting 1 leaves alphas unchanged outside any group and gives back() something to read.
  std::vector<float> alphas_{1.0f};
};

}  // namespace ui_test
