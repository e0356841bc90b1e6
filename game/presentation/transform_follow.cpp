/*
 * Moves an object to or towards a target in LateUpdate. Following all axes places it exactly; a
 * choice of axes builds a goal that keeps the object's own value on the others, then covers part
 * of the distance.
 */
#include "game/presentation/transform_follow.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(TransformFollow);

namespace {

struct Followed {
  bool x, y, z;
};

// All leaves the switch and shares the final return, which also catches a value outside the enum.
Followed AxesOf(Vector3Axis axis) {
  switch (axis) {
    case Vector3Axis::X: return {true, false, false};
    case Vector3Axis::Y: return {false, true, false};
    case Vector3Axis::Z: return {false, false, true};
    case Vector3Axis::XY: return {true, true, false};
    case Vector3Axis::XZ: return {true, false, true};
    case Vector3Axis::YZ: return {false, true, true};
    case Vector3Axis::All: break;
  }
  return {true, true, true};
}

}  // namespace

void TransformFollow::Reflect(eng::Fields& f) {
  f("FollowAxis", FollowAxis);
  f("Target", Target);
  f("Stickiness", Stickiness);
  f("Offset", Offset);
}

void TransformFollow::LateUpdate() {
  if (!Target) return;
  const eng::Vec3 target = Target->GetTransform().Position() + Offset;
  if (FollowAxis == Vector3Axis::All) {
    GetTransform().SetPosition(target);
    return;
  }
  // The offset counts only on followed axes: elsewhere it would push the object on forever.
  const eng::Vec3 self = GetTransform().Position();
  const Followed axes = AxesOf(FollowAxis);
  const eng::Vec3 goal{axes.x ? target.x : self.x, axes.y ? target.y : self.y, axes.z ? target.z : self.z};
  // The share is taken per frame, not per second: at Stickiness 0.5, an object at 0 with its goal
  // at 10 goes to 5, then 7.5.
  GetTransform().SetPosition(eng::Vec3::Lerp(self, goal, eng::math::Clamp01(Stickiness)));
}

}  // namespace game
