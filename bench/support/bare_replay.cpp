/*
 * Turns the draw calls reported to an observer into one list of commands and plays that list back
 * in recorded order. The choices are made while recording: a rectangle becomes a copy, a fill or
 * two triangles, with its SDL rectangle, angle and flip worked out, so Draw has only SDL calls to
 * issue. The list grows until Reset and holds plain SDL texture pointers, so the textures must
 * outlive it. Draw leaves its tints on the textures, and RestoreTextures takes them off.
 */
#include "bench/support/bare_replay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace bench {

namespace {

constexpr double kRadToDeg = 57.29577951308232;

SDL_FPoint Point(eng::Vec2 v) { return {v.x, v.y}; }

}  // namespace

void BareReplay::Cleared(SDL_Color color) { commands_.emplace_back(Kind::Clear, nullptr, color); }

void BareReplay::Rectangle(const eng::Texture* texture, const float uv[4], eng::Rect local,
                           const eng::Affine2& toScreen, SDL_Color color) {
  // The screen images of the local x and y axes. Their lengths are the scales, and their dot
  // product is near zero while they stay at right angles; the test below allows a cosine of up to
  // 0.001.
  const eng::Vec2 ax{toScreen.a, toScreen.b}, ay{toScreen.c, toScreen.d};
  const float lenX = std::hypot(ax.x, ax.y), lenY = std::hypot(ay.x, ay.y);
  // A sheared rectangle is no SDL rectangle.
  if (lenX <= 0 || lenY <= 0 || std::fabs(ax.x * ay.x + ax.y * ay.y) > 1e-3f * lenX * lenY) {
    AddGeometry(texture, uv, local, toScreen, color);
    return;
  }
  Command c(texture ? Kind::Copy : Kind::Fill, texture ? texture->Sdl() : nullptr, color);
  // SDL turns a copy about the middle of its destination when given no centre, so the upright
  // rectangle is built around the transformed centre.
  const eng::Vec2 centre = toScreen.Apply({local.x + local.w / 2, local.y + local.h / 2});
  const float w = lenX * std::fabs(local.w), h = lenY * std::fabs(local.h);
  c.dest = {centre.x - w / 2, centre.y - h / 2, w, h};
  // Taken from the x axis alone, so a mirror in x reads as a half turn: ax = (-1, 0) gives 180
  // degrees, and the vertical flip found below turns that back into a mirror.
  const double angle = std::atan2(ax.y, ax.x);
  c.angle = angle * kRadToDeg;
  if (!texture) {
    // SDL_RenderFillRectF cannot rotate, so a turned plain rectangle goes out as triangles and c
    // is dropped.
    if (std::fabs(c.angle) > 1e-3) AddGeometry(texture, uv, local, toScreen, color);
    else commands_.push_back(std::move(c));
    return;
  }
  // A copy's rows run down the screen at its angle; the texture's rows run down local y.
  bool flipH = false, flipV = -ay.x * -std::sin(angle) + -ay.y * std::cos(angle) < 0;
  // A source rectangle cannot run backwards, so reversed coordinates are swapped and the flip
  // toggled: u from 0.5 to 0.25 becomes 0.25 to 0.5, flipped. Toggling lets a reversed v cancel a
  // flip the transform already asked for.
  float u0 = uv[0], v0 = uv[1], u1 = uv[2], v1 = uv[3];
  if (u0 > u1) {
    std::swap(u0, u1);
    flipH = !flipH;
  }
  if (v0 > v1) {
    std::swap(v0, v1);
    flipV = !flipV;
  }
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  // Rounded rather than truncated, so that a product just under a whole texel does not lose one: u
  // from 0.25 to 0.5 of 256 texels gives x 64, width 64.
  c.source = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
              static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  c.flip = static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0));
  commands_.push_back(std::move(c));
}

void BareReplay::AddGeometry(const eng::Texture* texture, const float uv[4], eng::Rect local,
                             const eng::Affine2& toScreen, SDL_Color color) {
  Command c(Kind::Geometry, texture ? texture->Sdl() : nullptr, color);
  const eng::Vec2 corners[4] = {{local.x, local.y},
                                {local.x + local.w, local.y},
                                {local.x + local.w, local.y + local.h},
                                {local.x, local.y + local.h}};
  // The low local y edge takes the bottom v, since texture rows run down local y.
  const SDL_FPoint uvs[4] = {{uv[0], uv[3]}, {uv[2], uv[3]}, {uv[2], uv[1]}, {uv[0], uv[1]}};
  for (int i = 0; i < 4; ++i) c.vertices.push_back({Point(toScreen.Apply(corners[i])), color, uvs[i]});
  c.indices = {0, 1, 2, 0, 2, 3};
  commands_.push_back(std::move(c));
}

void BareReplay::Triangles(const eng::Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
  Command c(Kind::Geometry, texture ? texture->Sdl() : nullptr);
  // Copied because a span does not own its data, and the list is drawn after this call has
  // returned.
  c.vertices.assign(vertices.begin(), vertices.end());
  c.indices.assign(indices.begin(), indices.end());
  commands_.push_back(std::move(c));
}

void BareReplay::Draw(SDL_Renderer* renderer) const {
  // Applies to fills and untextured geometry; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Kind::Clear:
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(renderer);
        break;
      case Kind::Copy:
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.dest, c.angle, nullptr, c.flip);
        break;
      case Kind::Fill:
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &c.dest);
        break;
      case Kind::Geometry:
        SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.data(), static_cast<int>(c.indices.size()));
        break;
    }
  }
}

void BareReplay::RestoreTextures() const {
  for (const Command& c : commands_) {
    // Only copies set mods in Draw; geometry carries its colour in the vertices.
    if (c.kind != Kind::Copy) continue;
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
  }
}

size_t BareReplay::Copies() const {
  return static_cast<size_t>(std::count_if(commands_.begin(), commands_.end(), [](const Command& c) { return c.kind == Kind::Copy; }));
}

}  // namespace bench
