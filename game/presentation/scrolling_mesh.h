#pragma once
// Parallax on a plane's texture: each frame the texture offset of this object's PlaneMesh moves
// by the target's movement since the last frame times moveRatio, along the scrolling direction.
#include "engine/core/component.h"
#include "game/presentation/parallax.h"
#include "game/presentation/plane_mesh.h"

namespace game {

class ScrollingMesh : public eng::Component {
  ENG_COMPONENT(ScrollingMesh)
 public:
  eng::Ref<eng::GameObject> target;
  float targetFollowRatio = 1;
  Direction scrollingDirection = Direction::Horizontal;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

  float MoveRatio() const { return moveRatio_; }

 private:
  eng::Ref<PlaneMesh> plane_;
  eng::Vec3 lastTargetPos_{};
  float moveRatio_ = 0;
};

}  // namespace game
