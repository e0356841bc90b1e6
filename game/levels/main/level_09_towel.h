#pragma once
// Level 9's towel: pressing it lifts a loose copy (Towel_1) that hangs from the finger while the
// folded towel disappears; letting go folds it back at once. Its handlers ignore the enabled
// flag.
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Towel : public eng::Component {
  ENG_COMPONENT(Towel)
 public:
  eng::Ref<eng::GameObject> Towel_1;
  bool isDrag = false;
  eng::Ref<eng::SpriteRenderer> towel_spr;  // its own picture
  eng::Vec3 Towel_1_Point{};                // where the copy waits
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
