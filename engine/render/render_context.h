#pragma once
// What a drawing component gets while the renderer draws it. Coordinates are in drawing space:
// world units (y up) in the world pass, canvas units (y up, origin at the canvas centre) in the
// interface pass; View() maps drawing space to screen pixels. MODEL maps the component's local
// space into drawing space (usually its transform's world matrix).
#include <span>

#include "engine/core/math.h"

struct SDL_Renderer;

namespace eng {

struct Sprite;
class Texture;
class Camera;
class Renderable;

struct Vertex {
  Vec2 position;   // local space, before MODEL
  Color color{1, 1, 1, 1};
  Vec2 uv;         // 0..1 across the sprite's region (or the whole texture), from the top-left
};

class RenderContext {
 public:
  virtual ~RenderContext() = default;

  // The SDL renderer, for drawing with SDL directly: the drawing queued so far is sent first.
  virtual SDL_Renderer* Sdl() const = 0;
  // The SDL renderer textures are made for and looked up by, without sending queued drawing.
  virtual SDL_Renderer* Device() const = 0;
  // Drawing space to screen pixels.
  virtual const Affine2& View() const = 0;
  // Canvases switch drawing space for their subtree.
  virtual void PushView(const Affine2& drawingToScreen) = 0;
  virtual void PopView() = 0;
  // The camera of the current pass; nullptr during the interface pass, whose drawing space
  // starts as the screen in pixels with its origin at the centre, y up.
  virtual const Camera* CurrentCamera() const = 0;
  // Multiplies every colour drawn (fading groups set this for their subtree).
  virtual void PushAlpha(float alpha) = 0;
  virtual void PopAlpha() = 0;

  // A whole sprite with its pivot at MODEL's origin, SizeInUnits() across, tinted.
  virtual void DrawSprite(const Sprite& sprite, const Affine2& model, Color tint, bool flipX = false,
                          bool flipY = false) = 0;
  // The sprite's region stretched over LOCAL (a rectangle in local space, lower-left x, y).
  virtual void DrawSpriteInRect(const Sprite& sprite, Rect local, const Affine2& model, Color tint) = 0;
  // Triangles in local space; SPRITE null draws them untextured; uv are within the sprite's region.
  virtual void DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                             const Affine2& model) = 0;
  // The same with a texture a component owns (text, scratch covers); uv across the whole texture.
  virtual void DrawTextureTriangles(const Texture& texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, const Affine2& model) = 0;
  // A solid rectangle in local space.
  virtual void FillRect(Rect local, const Affine2& model, Color color) = 0;
};

// Marks a renderable that draws the renderables of the objects below it itself (canvases): the
// renderer leaves those to it. Derive from it beside Renderable.
class DrawsSubtree {
 public:
  virtual ~DrawsSubtree() = default;
};

}  // namespace eng
