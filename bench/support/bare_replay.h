#pragma once
// What our renderer drew in a frame, kept primitive by primitive and drawn again the way a plain
// SDL program would draw the same picture: a clear per clear, SDL_RenderCopyExF per sprite
// rectangle (texture colour and alpha mods for the tint), SDL_RenderFillRectF per upright plain
// rectangle, SDL_RenderGeometry for everything else. The same textures, transforms and order.
#include <vector>

#include <SDL.h>

#include "engine/render/draw_observer.h"

namespace bench {

class BareReplay final : public eng::DrawObserver {
 public:
  // Forgets the frame kept so far.
  void Reset() { commands_.clear(); }
  // Draws the kept frame on RENDERER.
  void Draw(SDL_Renderer* renderer) const;
  // Puts the colour and alpha mods Draw set back to none.
  void RestoreTextures() const;
  size_t Size() const { return commands_.size(); }
  // How many of the kept primitives are drawn with SDL_RenderCopyExF.
  size_t Copies() const;

  void Cleared(SDL_Color color) override;
  void Rectangle(const eng::Texture* texture, const float uv[4], eng::Rect local, const eng::Affine2& toScreen,
                 SDL_Color color) override;
  void Triangles(const eng::Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) override;

 private:
  enum class Kind { Clear, Copy, Fill, Geometry };
  struct Command {
    Command(Kind k, SDL_Texture* t, SDL_Color c = {}) : kind(k), texture(t), color(c) {}
    Kind kind;
    SDL_Texture* texture = nullptr;
    SDL_Color color{};
    SDL_Rect source{};
    SDL_FRect dest{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  void AddGeometry(const eng::Texture* texture, const float uv[4], eng::Rect local, const eng::Affine2& toScreen,
                   SDL_Color color);

  std::vector<Command> commands_;
};

}  // namespace bench
