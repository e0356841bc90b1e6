#pragma once
// Special level 1, a crime scene with three clues. The camera on the tripod opens its screen when
// tapped, and its play button is the first clue (finding it closes the screen; a press anywhere
// else on the scene closes it too, and while it is open nothing behind it can be touched). The
// misted mirror is wiped only with the handkerchief held: let go with more than 40 % of it wiped
// and the mist goes, showing a scrap of the culprit's cloth. Shaking the phone drops the painting
// off the wall, and the culprit's portrait hangs behind it. The plant on the floor only sheds its
// leaves, once; the two potted plants on the shelf slide aside and hide nothing.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/scratch_surface.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/levels/special/special_01_drags.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameControllerSpecial_Lv1 : public eng::Component {
  ENG_COMPONENT(GameControllerSpecial_Lv1)
 public:
  static constexpr float kMirrorClearedAt = 0.4f;  // more than this much wiped clears the mirror
  static constexpr float kLeavesDelay = 0.5f;      // the floor plant shakes this long
  static constexpr float kLeavesFadeTime = 1;
  static constexpr const char* kPopUpTag = "PopUp";

  eng::Ref<SkeletonAnimController> PoliceAnim;
  eng::Ref<eng::GameObject> Camera, PopUp, NutPlay;
  eng::Ref<eng::ScratchSurface> MatGuongMo;
  eng::Ref<eng::GameObject> TamVai, KhanTay;
  eng::Ref<eng::GameObject> ChauCay1, ChauCay2, ChauCayDuoiDat;
  eng::Ref<eng::Animator> ChauCayAnim;
  eng::Ref<eng::GameObject> LaTrenCay, LaRoi;
  eng::Ref<eng::GameObject> BucTranh, BucTranhHungThu;
  eng::Color HideAlpha{1, 1, 1, 0}, ShowAlpha{1, 1, 1, 1};
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2, target_img_3;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2, e_get_3;

  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> Camera_tap, ChauCayDuoiDat_tap, NutPlay_tap, TamVai_tap, BucTranhHungThu_tap;
  eng::Ref<DragKhanTay> KhanTay_dr;

  bool moPopUp = false;
  bool nutPlayIsFound = false, tamVaiIsFound = false, bucTranhIsFound = false;
  bool tamVaiIsShow = false, bucTranhIsShow = false;
  bool chauCayDaRung = false;
  bool isWin = false;
  bool hint1 = false, hint2 = false, hint3 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The steps of a frame, in their order.
  void UpdateHint();
  void MoPopUp();
  void DongPopUp();
  void ClearMirror();
  void DropPicture();
  void CheckWinLevel();
  void RungChauCay();
  // The floor plant stops shaking and its leaves fall.
  void StopAnim();
  void EnableColliderWhenClosePopUp();
  void DisableColliderWhenClosePopUp();

 private:
  void ClosePopUp();
};

}  // namespace game
