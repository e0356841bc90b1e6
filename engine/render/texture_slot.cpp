/*
 * Keeps textures in one registry, keyed first by renderer and then by slot, and makes them from
 * surfaces. A TextureSlot holds only its key, so a renderer's textures can be dropped without
 * knowing the slots; Get then returns nullptr until Set stores a new one. The registry has no
 * lock, so its users must share a thread.
 */
#include "engine/render/texture_slot.h"

#include <unordered_map>

#include <SDL.h>

#include "engine/assets/load_counts.h"
#include "engine/core/log.h"
#include "engine/render/surfaces.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

using SlotTextures = std::unordered_map<std::uint64_t, std::unique_ptr<Texture>>;

// Every renderer's textures by slot. Never destroyed: at exit the renderers are gone already.
std::unordered_map<SDL_Renderer*, SlotTextures>& Registry() {
  static auto* registry = new std::unordered_map<SDL_Renderer*, SlotTextures>();
  return *registry;
}

std::uint64_t NextKey() {
  static std::uint64_t next = 0;
  // Keys are not reused, so a new slot cannot find a texture left under an older one's key.
  return ++next;
}

}  // namespace

TextureSlot::TextureSlot() : key_(NextKey()) {}

TextureSlot::~TextureSlot() { Clear(); }

Texture* TextureSlot::Get(SDL_Renderer* renderer) const {
  auto r = Registry().find(renderer);
  if (r == Registry().end()) return nullptr;
  auto t = r->second.find(key_);
  return t == r->second.end() ? nullptr : t->second.get();
}

Texture* TextureSlot::Set(SDL_Renderer* renderer, std::unique_ptr<Texture> texture) {
  auto& slot = Registry()[renderer][key_];
  // Destroys the texture held before, so pointers to it from Get or Set become invalid.
  slot = std::move(texture);
  return slot.get();
}

void TextureSlot::Clear() {
  // Erasing a key that a renderer lacks does nothing, so slots that were never filled can be
  // cleared too.
  for (auto& [renderer, textures] : Registry()) textures.erase(key_);
}

void ReleaseRendererTextures(SDL_Renderer* renderer) { Registry().erase(renderer); }

std::unique_ptr<Texture> CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface, const char* what) {
  if (!renderer || !surface) return nullptr;
  // The bleed reads 32-bit ARGB words, hence the format check. It changes the caller's surface,
  // not a copy.
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) BleedIntoTransparent(*surface);
  return UploadTexture(renderer, surface, what);
}

std::unique_ptr<Texture> UploadTexture(SDL_Renderer* renderer, SDL_Surface* surface, const char* what) {
  if (!renderer || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (!t) {
    log::Error("Texture for {} could not be made: {}", what, SDL_GetError());
    return nullptr;
  }
  ++Loads().textures;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_unique<Texture>(t, surface->w, surface->h);
}

}  // namespace eng
