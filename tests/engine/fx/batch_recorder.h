/*
 * Lets a test look at drawn geometry with no renderer. DrawTriangles copies its input, applies the
 * model transform and appends the result, so the batches stand in draw order; the other drawing
 * calls, views and alpha are ignored and leave no trace. Nothing here empties the list, so a test
 * that draws twice sees both draws unless it clears the list in between.
 */
#pragma once
// A render context that draws nothing and keeps every batch of triangles it is given, with the
// vertices mapped into drawing space.
#include <span>
#include <vector>

#include "engine/render/render_context.h"

namespace fx_test {

class BatchRecorder : public eng::RenderContext {
 public:
  struct Batch {
    // Borrowed from the caller, and null when the draw has no sprite.
    const eng::Sprite* sprite = nullptr;
    std::vector<eng::Vertex> vertices;  // positions in drawing space
    std::vector<int> indices;
  };
  std::vector<Batch> batches;

  SDL_Renderer* Sdl() const override { return nullptr; }
  SDL_Renderer* Device() const override { return nullptr; }
  const eng::Affine2& View() const override { return view_; }
  void PushView(const eng::Affine2&) override {}
  void PopView() override {}
  const eng::Camera* CurrentCamera() const override { return nullptr; }
  void PushAlpha(float) override {}
  void PopAlpha() override {}
  void DrawSprite(const eng::Sprite&, const eng::Affine2&, eng::Color, bool, bool) override {}
  void DrawSpriteInRect(const eng::Sprite&, eng::Rect, const eng::Affine2&, eng::Color) override {}
  void DrawTriangles(const eng::Sprite* sprite, std::span<const eng::Vertex> vertices, std::span<const int> indices,
                     const eng::Affine2& model) override {
    // The spans are only views of the caller's arrays, so the data is copied before it can change.
    Batch b{sprite, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}};
    for (eng::Vertex& v : b.vertices) v.position = model.Apply(v.position);
    batches.push_back(std::move(b));
  }
  void DrawTextureTriangles(const eng::Texture&, std::span<const eng::Vertex>, std::span<const int>,
                            const eng::Affine2&) override {}
  void FillRect(eng::Rect, const eng::Affine2&, eng::Color) override {}

 private:
  eng::Affine2 view_;
};

}  // namespace fx_test
