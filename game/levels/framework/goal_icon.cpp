/*
 * Lets the parts of an icon be handled alike whether interface images or sprite renderers draw
 * them. The setters write to whichever of the two a part carries and change nothing on a part with
 * neither.
 */
#include "game/levels/framework/goal_icon.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game::goal_icon {

void SetPicture(eng::GameObject& part, const eng::AssetRef<eng::Sprite>& sprite) {
  if (auto* image = part.GetComponent<eng::Image>()) image->sprite = sprite;
  if (auto* renderer = part.GetComponent<eng::SpriteRenderer>()) renderer->sprite = sprite;
}

void SetColor(eng::GameObject& part, eng::Color color) {
  if (auto* image = part.GetComponent<eng::Image>()) image->color = color;
  if (auto* renderer = part.GetComponent<eng::SpriteRenderer>()) renderer->color = color;
}

void StopIdle(eng::GameObject& frame) {
  if (auto* animator = frame.GetComponent<eng::Animator>()) animator->SetEnabled(false);
  frame.GetEngine().GetTweens().KillTweensOf(&frame);
}

// An index past the end gives null: asking for 2 on an icon with two children does. i must not be
// negative.
eng::GameObject* Child(const eng::GameObject& icon, int i) {
  const auto& children = icon.Children();
  return i < static_cast<int>(children.size()) ? children[static_cast<size_t>(i)] : nullptr;
}

// Under a screen-space canvas, the part's origin is mapped to canvas units and scaled to world
// units; otherwise the transform's position already serves.
eng::Vec2 InterfacePoint(const eng::GameObject& part) {
  const eng::Canvas* canvas = part.GetComponentInParent<eng::Canvas>();
  if (!canvas || &canvas->Object() == &part || canvas->renderMode != eng::RenderMode::ScreenSpace)
    return part.GetTransform().Position().xy();
  return canvas->PlacementOf(part).toCanvas.Apply({0, 0}) * (1 / kCanvasUnitsPerWorldUnit);
}

}  // namespace game::goal_icon
