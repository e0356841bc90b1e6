/*
 * Applies one random pair to the plane's tint and the background's sprite, at Start if autoStart
 * is set or whenever ChangeColor is called.
 */
#include "game/presentation/plane_background.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(PlaneBackground);

void PlaneBackground::Reflect(eng::Fields& f) {
  f("colorSpritePairs", colorSpritePairs);
  f("planeMesh", planeMesh);
  f("background", background);
  f("autoStart", autoStart);
}

void PlaneBackground::Awake() { InstanceSlot<PlaneBackground>::Register(this); }

void PlaneBackground::Start() {
  // Without autoStart both keep their scene values until the first ChangeColor.
  if (autoStart) ChangeColor();
}

void PlaneBackground::OnDestroy() {
  InstanceSlot<PlaneBackground>::Unregister(this);
}

void PlaneBackground::ChangeColor() {
  if (colorSpritePairs.empty()) return;
  const SpriteColorPair& pair =
      colorSpritePairs[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(colorSpritePairs.size())))];
  // Either target may be unset; the other still takes its half of the pair.
  if (planeMesh) planeMesh->color = pair.PlaneColor;
  if (background) background->sprite = pair.Sprite;
}

}  // namespace game
