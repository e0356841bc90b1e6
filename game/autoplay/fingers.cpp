/*
 * Turns named objects and world points into screen pixels and feeds presses, moves, the secondary
 * button and tilt into the engine's input. Gestures look a target up first and then act at the
 * resulting pixel. The held-finger map and two flags record what is still in effect, and LetGo
 * undoes exactly that. A missing camera or object surfaces as GestureError, while a move or lift
 * of a finger that isn't down does nothing.
 */
#include "game/autoplay/fingers.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_element.h"

namespace game::autoplay {

namespace {

constexpr eng::Vec3 kAtRest{0, -1, 0};

// Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// names the first in that order wins.
eng::GameObject* FindByName(eng::GameObject& under, const std::string& name) {
  for (eng::GameObject* child : under.Children()) {
    if (child->Name() == name) return child;
    if (eng::GameObject* deeper = FindByName(*child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

double Fingers::Now() const { return engine_.GetTime().time; }

eng::GameObject* Fingers::Find(const std::string& path) const {
  if (!path.empty() && path.front() == '/') {
    // The active scene is asked before the persistent one, so it wins when both have the path.
    const std::string rest = path.substr(1);
    if (eng::GameObject* o = engine_.ActiveScene().Find(rest)) return o;
    return engine_.PersistentScene().Find(rest);
  }
  if (!levelRoot_) return nullptr;
  if (eng::GameObject* o = levelRoot_->Find(path)) return o;
  // Only a bare name gets the deep search; a path with a slash must match from the level root.
  return path.find('/') == std::string::npos ? FindByName(*levelRoot_.Get(), path) : nullptr;
}

eng::Vec2 Fingers::ScreenShift(eng::Vec2 delta) const {
  const eng::Camera* camera = engine_.MainCamera();
  const float ppu = camera ? camera->PixelsPerUnit() : 1;
  // World y points up and screen y down, so at 100 pixels per unit a shift of (1, 2) becomes (100,
  // -200).
  return {delta.x * ppu, -delta.y * ppu};
}

eng::Vec2 Fingers::ScreenOf(const Target& target) const {
  const eng::Camera* camera = engine_.MainCamera();
  if (!camera) throw GestureError("the stage has no main camera");
  if (target.object.empty()) return camera->WorldToScreen(target.point);
  const eng::GameObject* o = Find(target.object);
  if (!o) throw GestureError("no object \"" + target.object + "\" in the level");
  // A UI element already knows its place in pixels, so only the offset is converted.
  if (const auto* element = o->GetComponent<eng::UIElement>()) return element->ScreenCenter() + ScreenShift(target.offset);
  return camera->WorldToScreen(o->GetTransform().Position().xy() + target.offset);
}

eng::Vec2 Fingers::DrawnSize(const eng::GameObject& object) const {
  const auto* renderer = object.GetComponent<eng::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return {};
  const eng::Vec2 size = renderer->SizeInUnits();
  const eng::Vec3 scale = object.GetTransform().LossyScale();
  // A mirrored object has a negative scale, and its size must still be positive.
  return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void Fingers::Down(int finger, eng::Vec2 screen) {
  engine_.GetInput().InjectPointerDown(finger, screen);
  held_[finger] = screen;
}

void Fingers::Move(int finger, eng::Vec2 screen) {
  if (!Holds(finger)) return;
  engine_.GetInput().InjectPointerMove(finger, screen);
  held_[finger] = screen;
}

void Fingers::Up(int finger) {
  auto it = held_.find(finger);
  if (it == held_.end()) return;
  engine_.GetInput().InjectPointerUp(finger, it->second);
  held_.erase(it);
}

eng::Vec2 Fingers::Position(int finger) const {
  auto it = held_.find(finger);
  return it == held_.end() ? eng::Vec2{} : it->second;
}

void Fingers::Shake(bool on) {
  if (on == shaking_) return;
  const eng::Vec2 centre = engine_.ScreenSize() * 0.5f;
  if (on) engine_.GetInput().InjectSecondaryDown(centre);
  else engine_.GetInput().InjectSecondaryUp(centre);
  shaking_ = on;
}

void Fingers::Tilt(eng::Vec3 g) {
  engine_.GetInput().SetAcceleration(g);
  tilted_ = !(g == kAtRest);
}

// Up erases the entry it lifts, which is what ends this loop.
void Fingers::LetGo() {
  while (!held_.empty()) Up(held_.begin()->first);
  Shake(false);
  if (tilted_) Tilt(kAtRest);
}

}  // namespace game::autoplay
