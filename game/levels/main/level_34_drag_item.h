#pragma once
// Level 34's blender: carried one unit above the finger and drawn in front while held, like the
// other lifted drags; let go within 2.0 of its reset point (the sink), it flies back to where it
// stood, in 0.5 s. While it is held, or already flying back, nothing more happens. Once the level
// marks it Iscompleted, any press on it sets IsTapped.
#include "engine/core/game_object.h"
#include "game/levels/framework/flag_property.h"
#include "game/levels/framework/lifted_drags.h"

namespace game {

class DragItemLv34 : public LiftedDrag {
  ENG_COMPONENT(DragItemLv34)
 public:
  static constexpr float kResetDistance = 2.0f;
  static constexpr float kReturnTime = 0.5f;

  eng::Ref<eng::GameObject> PointToReset;
  bool iscompleted = false;
  bool isTapped = false;
  bool isActive = false;
  bool isMoving = false;
  eng::Vec3 originalPos{};
  GAME_FLAG_PROPERTY(iscompleted, Iscompleted)
  GAME_FLAG_PROPERTY(isTapped, IsTapped)
  GAME_FLAG_PROPERTY(isActive, IsActive)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 protected:
  float Lift() const override { return 1.0f; }
  int HeldOrder() const override { return 50; }
  void Pressed() override { isActive = true; }
  void AnyPress() override {
    if (iscompleted) isTapped = true;
  }
};

}  // namespace game
