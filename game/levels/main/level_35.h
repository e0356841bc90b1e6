#pragma once
// Level 35, three things to find in a home cinema: the popcorn box (its two torn halves lie apart:
// carry one to the other), the glass of red drink (the sleeper in the armchair, tapped, wakes and
// pours one) and the handkerchief (under the top hat: lift the hat away). Each is tapped once
// found; they can be found in any order, and the hint offered next follows what is left.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv35 : public LevelScript {
  ENG_COMPONENT(GameController_Lv35)
 public:
  static constexpr float kJoinDistance = 2.0f;  // the two halves of the popcorn box meet

  eng::Ref<eng::GameObject> NuaHopBapRang_1, NuaHopBapRang_2;  // the two halves, each with Drags
  eng::Ref<eng::GameObject> HopBapRangDay;  // the whole box; target 1; inactive at start
  eng::Ref<eng::GameObject> NhanVatNgu;     // the sleeper
  eng::Ref<eng::GameObject> CocNuocDo;      // the glass of red drink; target 2; inactive at start
  eng::Ref<eng::GameObject> CaiMu;          // the hat over the handkerchief
  eng::Ref<eng::GameObject> KhanMuiXoa;     // the handkerchief; target 3
  eng::Ref<eng::GameObject> DiemDich;       // where the hint takes the hat
  eng::Ref<SkeletonAnimController> sleeperAnim;
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2, target_img_3;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2, e_get_3;
  eng::Ref<SingleLevelController> level;

  eng::Ref<Tap> NhanVatNgu_tap, HopBapRangDay_tap, CocNuocDo_tap, KhanMuiXoa_tap;
  eng::Ref<Drags> BapRang_1_dr, BapRang_2_dr;
  bool hint1 = false, hint2 = false, hint3 = false;
  bool isDisplayBapRang = false;
  bool isMadeCocNuoc = false;
  bool BapRangIsFound = false, CocNuocIsFound = false, CaiKhanIsFound = false;
  bool isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The hint offered next, for what is still to find.
  void HintUpdate();

 private:
  void JoinThePopcornBox();
  void WakeTheSleeper();
};

}  // namespace game
