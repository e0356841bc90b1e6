/*
 * Stateless helpers that act on an object passed in: size and flight go through tweens, drawing
 * order through the object's renderable, and the held position is computed from the pointer.
 */
#include "game/levels/framework/press_feedback.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/sounds.h"

namespace game::press_feedback {

void Press(eng::GameObject& object, bool sound) {
  if (sound) PlayTapSfx();
  // The target is absolute, so repeated presses do not add up; Release likewise assumes a resting
  // scale of 1.
  object.GetEngine().GetTweens().Scale(&object, {1.1f, 1.1f, 1}, kScaleTime);
}

void Release(eng::GameObject& object) { object.GetEngine().GetTweens().Scale(&object, {1, 1, 1}, kScaleTime); }

int SortingOrder(const eng::GameObject& object) {
  const eng::Renderable* r = object.GetComponent<eng::Renderable>();
  return r ? r->sortingOrder : 0;
}

void SetSortingOrder(eng::GameObject& object, int order) {
  if (eng::Renderable* r = object.GetComponent<eng::Renderable>()) r->sortingOrder = order;
}

// With the pointer at (2, 3), a lift of 1.5 and z 0, the result is (2, 4.5, 0).
eng::Vec3 Lifted(const eng::PointerEvent& e, float lift, float z) {
  return {e.worldPosition.x, e.worldPosition.y + lift, z};
}

void ReturnTo(eng::GameObject& object, eng::Vec2 home, float seconds, std::function<void()> done) {
  const float z = object.GetTransform().Position().z;
  eng::TweenHandle move = object.GetEngine().GetTweens().Move(&object, {home.x, home.y, z}, seconds);
  if (done) move.OnComplete(std::move(done));
}

}  // namespace game::press_feedback
