/*
 * Stands in for the real renderer so that tests can inspect draw calls. Sprite and triangle draws
 * append to one list in call order, while view, alpha, rectangle and raw texture calls leave no
 * trace. Only triangle draws carry corners, moved through their model matrix.
 */
#pragma once
// A render context that draws nothing and remembers every textured quad it was given, with its
// corners in drawing space.
#include <span>
#include <string>
#include <vector>

#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace anim_test {

class RecordingContext : public eng::RenderContext {
 public:
  struct Quad {
    std::string sprite;
    std::vector<eng::Vec2> corners;  // drawing space
    eng::Color color;
    // The average of the corners: (0, 0), (2, 0), (2, 2) and (0, 2) sum to (4, 4), giving (1, 1).
    // It needs at least one corner, so use it on quads recorded by DrawTriangles.
    eng::Vec2 Centre() const {
      eng::Vec2 sum;
      for (eng::Vec2 c : corners) sum += c;
      return sum / static_cast<float>(corners.size());
    }
  };
  // Nothing here clears the list, so use a new context for each draw to be checked.
  std::vector<Quad> quads;

  std::vector<std::string> Sprites() const {
    std::vector<std::string> names;
    for (const Quad& q : quads) names.push_back(q.sprite);
    return names;
  }

  SDL_Renderer* Sdl() const override { return nullptr; }
  SDL_Renderer* Device() const override { return nullptr; }
  const eng::Affine2& View() const override { return view_; }
  void PushView(const eng::Affine2&) override {}
  void PopView() override {}
  const eng::Camera* CurrentCamera() const override { return nullptr; }
  void PushAlpha(float) override {}
  void PopAlpha() override {}
  void DrawSprite(const eng::Sprite& sprite, const eng::Affine2&, eng::Color color, bool, bool) override {
    quads.push_back({sprite.name, {}, color});
  }
  void DrawSpriteInRect(const eng::Sprite& sprite, eng::Rect, const eng::Affine2&, eng::Color color) override {
    quads.push_back({sprite.name, {}, color});
  }
  void DrawTriangles(const eng::Sprite* sprite, std::span<const eng::Vertex> vertices, std::span<const int>,
                     const eng::Affine2& model) override {
    // The first vertex's colour stands for the whole quad. A null sprite is recorded under an
    // empty name, and a call without vertices gets the default colour.
    Quad q{sprite ? sprite->name : "", {}, vertices.empty() ? eng::Color{} : vertices[0].color};
    for (const eng::Vertex& v : vertices) q.corners.push_back(model.Apply(v.position));
    quads.push_back(std::move(q));
  }
  void DrawTextureTriangles(const eng::Texture&, std::span<const eng::Vertex>, std::span<const int>,
                            const eng::Affine2&) override {}
  void FillRect(eng::Rect, const eng::Affine2&, eng::Color) override {}

 private:
  eng::Affine2 view_;
};

}  // namespace anim_test
