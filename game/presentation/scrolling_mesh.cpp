/*
 * Shifts a plane's texture offset by a scaled share of a target's movement. Start records the
 * position from which Update measures its first difference, and each Update stores the new one.
 */
#include "game/presentation/scrolling_mesh.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(ScrollingMesh);

void ScrollingMesh::Reflect(eng::Fields& f) {
  f("target", target);
  f("targetFollowRatio", targetFollowRatio);
  f("scrollingDirection", scrollingDirection);
}

void ScrollingMesh::Start() {
  if (!target) return;
  lastTargetPos_ = target->GetTransform().Position();
  plane_ = GetComponent<PlaneMesh>();
  moveRatio_ = ParallaxRatio(targetFollowRatio, GetTransform().LossyScale().x, GetEngine());
}

void ScrollingMesh::Update() {
  // Start finds the plane only when a target is already set, so a target assigned afterwards moves
  // nothing until Start runs again.
  if (!target || !plane_) return;
  const eng::Vec3 now = target->GetTransform().Position();
  Along(plane_->textureOffset, scrollingDirection) += Along(now - lastTargetPos_, scrollingDirection) * moveRatio_;
  lastTargetPos_ = now;
}

}  // namespace game
