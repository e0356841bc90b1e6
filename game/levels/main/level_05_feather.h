#pragma once
// Level 5's feather: carried 1.5 units above the finger and always flown home when let go. Its
// tip (Point_Coll, the collider that tickles) is live only while the feather is held.
#include "engine/core/component.h"
#include "engine/physics/colliders.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Feather : public eng::Component {
  ENG_COMPONENT(Feather)
 public:
  static constexpr float kLift = 1.5f;
  static constexpr float kReturnTime = 0.2f;

  eng::Ref<eng::CircleCollider> Point_Coll;
  bool isDrag = false;
  eng::Vec2 m_pos{};  // where it started
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  // IsDrag off and a flight home.
  void resetPosition();

 private:
  void SetTipLive(bool live);
};

}  // namespace game
