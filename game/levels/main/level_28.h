#pragma once
// Level 28: a windy night, the window open, and two little flames flickering in the draught. Shelter
// both at once with two fingers for 1.5 s: the wind drops, the window swings shut and the flames
// settle on a candle, which the player taps. Tapping the window instead flings it wide open: the
// gust blows the flames out, and nothing can be touched until the level starts again.
#include "engine/physics/collider.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/framework/touch_hold.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv28 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv28)
 public:
  static constexpr float kHoldTime = 1.5f;  // both flames held without a break

  eng::Ref<eng::GameObject> window;
  eng::Ref<SkeletonAnimController> AnimWindow;
  eng::Ref<eng::GameObject> CayNen;  // the candle: hidden until the flames are safe
  eng::Ref<eng::GameObject> Fire_1, Fire_2;

  eng::Ref<Tap> m_tap_window, CayNen_tap;
  eng::Ref<Fire> m_hold_Fire_1, m_hold_Fire_2;
  bool isCompleted = false;  // the flames held long enough
  bool isBlownOut = false;   // the window was tapped: this attempt cannot be won
  float m_time = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void BlowThemOut();
  void LightTheCandle();
  // The flames and the window take no more fingers.
  void MakeUntouchable();
};

}  // namespace game
