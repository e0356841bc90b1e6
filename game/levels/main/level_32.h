#pragma once
// Level 32: a thief creeps through a sitting room with three things under dust sheets. Tap the
// sheets away in any order: a painting, a television (a tap switches it on and off) and an alarm
// clock. A tap on the clock rings it: the thief jumps in fright and flees, dropping the money
// bag, which is tapped to pass.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv32 : public LevelScript {
  ENG_COMPONENT(GameController_Lv32)
 public:
  eng::Ref<eng::GameObject> Window_1, Window_2, Window_3;  // the three sheets
  eng::Ref<eng::GameObject> BucTranh;  // the painting under sheet 1
  eng::Ref<eng::GameObject> TV;        // the television under sheet 2
  eng::Ref<eng::GameObject> TV_On;     // its picture when switched on
  eng::Ref<eng::GameObject> Alarm;     // the alarm clock under sheet 3
  eng::Ref<eng::GameObject> BaoTien;   // the money bag; the target; inactive at start
  eng::Ref<SkeletonAnimController> ThiefAnim;

  eng::Ref<Tap> Window_1_tap, Window_2_tap, Window_3_tap, Alarm_tap, TV_tap, BaoTien_tap;
  bool Tv_On = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void RingTheAlarm();
};

}  // namespace game
