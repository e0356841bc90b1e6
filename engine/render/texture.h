#pragma once
// An SDL texture owned by the engine, with its size in texels.
#include <memory>

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* Sdl() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  SDL_Texture* texture_;
  int width_, height_;
};

}  // namespace eng
