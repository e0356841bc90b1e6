#pragma once
// Level 34: a couple on a date at the kitchen table; his glass of orange juice stands before him
// and a blender of smoothie waits on the counter. Drop the garlic into the blender: it whirrs and
// the smoothie turns garlic green. Then pour it into his glass: he drinks, pulls a face, and the
// heart over the pair breaks; the broken heart is tapped to pass. The blender can only be picked
// up once the garlic is blended; dropped in the sink it flies back to the counter.
#include "engine/anim/animator.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv34 : public LevelScript {
  ENG_COMPONENT(GameController_Lv34)
 public:
  static constexpr float kBlendDistance = 1.5f;  // the garlic reaches the blender
  static constexpr float kPourDistance = 2.0f;   // the blender reaches the glass
  static constexpr float kGarlicFadeTime = 1;
  static constexpr float kBlendTime = 2;
  static constexpr float kPourTime = 2;
  static constexpr float kHeartTime = 1;

  eng::Ref<eng::GameObject> CuToi;    // the garlic, carried with Drags
  eng::Ref<eng::GameObject> CaXay;    // the blender; it takes touches once the garlic is blended
  eng::Ref<eng::GameObject> CaXay_1;  // the blender pouring; its first child is the stream
  eng::Ref<eng::Animator> CaXayAnim;
  eng::Ref<eng::GameObject> CocNuoc;  // his glass
  eng::Ref<eng::GameObject> NuocCam;  // the juice in it
  eng::Ref<eng::GameObject> TraiTim;  // the heart over the couple
  eng::Ref<eng::GameObject> NuocSinhTo;  // the smoothie in the blender
  eng::Ref<eng::GameObject> TraiTimVo;   // the broken heart; the target; see-through at start
  eng::Color NuocToiXay{0.78f, 0.86f, 0.45f, 1};
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::Color ShowAlpha{1, 1, 1, 1};
  eng::Ref<SkeletonAnimController> DateAnim;

  eng::Ref<Tap> TraiTimVo_tap;
  bool daGoiY = false;
  bool daXayToi = false;
  bool coNuocToi = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

  // The blender whirrs and its smoothie takes the garlic's colour; then it can be picked up.
  void DoiMauNuoc();

 private:
  void Blend();
  void Pour();
  void BreakTheHeart();
};

}  // namespace game
