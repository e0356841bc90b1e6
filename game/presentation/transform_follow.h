#pragma once
// Keeps its object with a target: once a frame, after the target has moved, it jumps to the
// target plus an offset (All) or moves a share of the way (Stickiness) towards the target on the
// followed axes, keeping its own value on the others.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/scene/fields.h"

namespace game {

enum class Vector3Axis { All, X, Y, Z, XY, XZ, YZ };

class TransformFollow : public eng::Component {
  ENG_COMPONENT(TransformFollow)
 public:
  Vector3Axis FollowAxis = Vector3Axis::All;
  eng::Ref<eng::GameObject> Target;
  float Stickiness = 0.5f;  // share of the way covered each frame, 0..1
  eng::Vec3 Offset{};

  void Reflect(eng::Fields& f) override;
  void LateUpdate() override;
};

}  // namespace game

template <>
struct eng::EnumNames<game::Vector3Axis> {
  static constexpr std::array<std::string_view, 7> names = {"All", "X", "Y", "Z", "XY", "XZ", "YZ"};
};
