#pragma once
// GPU textures belong to one SDL_Renderer and die with it. Whatever keeps textures (sprite
// sources, text blocks, scratch covers) keeps them in a slot, one texture per renderer; a slot
// frees its textures when it goes, and ReleaseRendererTextures frees every slot's texture of a
// renderer before that renderer is destroyed, so no texture outlives its renderer.
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Texture;

class TextureSlot {
 public:
  TextureSlot();
  ~TextureSlot();
  TextureSlot(const TextureSlot&) = delete;
  TextureSlot& operator=(const TextureSlot&) = delete;

  // The texture kept for RENDERER, or nullptr.
  Texture* Get(SDL_Renderer* renderer) const;
  // Keeps TEXTURE for RENDERER (replacing the one kept before) and returns it. Replace a texture
  // only after RenderContext::Sdl() has sent the drawing queued with it.
  Texture* Set(SDL_Renderer* renderer, std::unique_ptr<Texture> texture);
  // Frees the textures of every renderer.
  void Clear();

 private:
  std::uint64_t key_;
};

// Frees every texture slots keep for RENDERER. Call before SDL_DestroyRenderer.
void ReleaseRendererTextures(SDL_Renderer* renderer);

// A texture of SURFACE for RENDERER, alpha-blended and linearly filtered; nullptr on failure
// (logged with WHAT). The surface stays the caller's; an ARGB8888 one gets its transparent
// edge pixels coloured (BleedIntoTransparent) first.
std::unique_ptr<Texture> CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface, const char* what);
// The same for a surface whose edges are coloured already (pictures made on worker threads).
std::unique_ptr<Texture> UploadTexture(SDL_Renderer* renderer, SDL_Surface* surface, const char* what);

}  // namespace eng
