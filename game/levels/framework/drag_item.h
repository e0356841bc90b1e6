#pragma once
// An item carried one unit above the finger that flies home when dropped, unless the level set
// DisableReset. Every press sets EnableDrag again, so a level that clears it stops only the
// current drag. The release handler ignores the enabled flag.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class DragItem : public eng::Component {
  ENG_COMPONENT(DragItem)
 public:
  static constexpr float kLift = 1.0f;
  static constexpr float kReturnTime = 0.1f;

  eng::Vec2 m_pos{};
  bool disableReset = false;
  bool enableDrag = true;
  bool isDrag = false;
  GAME_FLAG_PROPERTY(disableReset, DisableReset)
  GAME_FLAG_PROPERTY(enableDrag, EnableDrag)
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  void resetPosition();
};

}  // namespace game
