/*
 * Picks one colour pair at random and writes it to the camera and the skyline, at Start and on
 * each later ChangeColor call.
 */
#include "game/presentation/gradient_background.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(GradientBackground);

void GradientBackground::Reflect(eng::Fields& f) {
  f("colorPairs", colorPairs);
  f("bgCamera", bgCamera);
  f("skyline", skyline);
}

void GradientBackground::Awake() { InstanceSlot<GradientBackground>::Register(this); }

void GradientBackground::Start() { ChangeColor(); }

void GradientBackground::OnDestroy() {
  InstanceSlot<GradientBackground>::Unregister(this);
}

void GradientBackground::ChangeColor() {
  if (colorPairs.empty()) return;
  // Range must leave out its upper bound: 3 pairs need an index of 0 to 2. The same pair can come
  // up twice running.
  const ColorPair& pair = colorPairs[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(colorPairs.size())))];
  if (bgCamera) bgCamera->background = pair.CameraColor;
  if (skyline) skyline->color = pair.SkylineColor;
}

}  // namespace game
