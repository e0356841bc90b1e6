#pragma once
// Level 37, three clues at a crime scene: the footprints (open the toolbox, carry its spray bottle
// to the body: it sprays twice and the footprints show), the poison bottle (spin the globe: it
// pops out of the stand) and the wedding photo (the book's padlock has four dials; set them to
// the code on the sticky note and the book opens on the photo). Each is tapped once found, in any
// order. While the lock is open over the scene nothing behind it takes touches, and a touch off
// the padlock closes it, except while the book opens.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "game/levels/framework/level_popup.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

// One dial of the book's lock: its tap area, the marker that shows where it stands, where it
// stands (0 to 3), and the marker's place for each position.
struct Khoa {
  eng::Ref<eng::GameObject> OKhoa;
  eng::Ref<eng::GameObject> circleKhoa;
  int indx = 0;
  std::vector<eng::Ref<eng::GameObject>> Points;
};

class GameController_Lv37 : public LevelScript {
  ENG_COMPONENT(GameController_Lv37)
 public:
  static constexpr float kSprayReach = 2.0f;
  static constexpr float kFadeTime = 2.0f;
  static constexpr float kGlobeSpin = 2.0f;
  static constexpr float kBottleOut = 1.35f;
  static constexpr int kPositions = 4;
  static constexpr int kCode[4] = {3, 1, 2, 3};

  eng::Ref<eng::GameObject> CaiDuong, NapDong, NapMo, LoXit, CaiXac, VetChan, QuaCau, LoThuocDoc, Book, AnhCuoi;
  eng::Ref<SkeletonAnimController> LoXitAnim;
  eng::Ref<eng::Animator> QuaCauAnim;
  eng::Color DisplayColor{1, 1, 1, 1};
  eng::Color HideColor{1, 1, 1, 0};
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2, target_img_3;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2, e_get_3;
  eng::Ref<eng::GameObject> Pop_Up, Canvas_BG_PopUp, OKhoa, QuyenSach;
  std::vector<Khoa> Khoas;
  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> CaiDuong_tap, Book_tap, QuaCau_tap, VetChan_tap, LoThuocDoc_tap, AnhCuoi_tap;
  eng::Ref<eng::Animator> LoThuocDoc_Anim;

  bool hint1 = false, hint2 = false, hint3 = false;
  bool disableClosePopUp = false;
  bool moPopUp = false;
  bool daMoDuong = false;
  bool isUnlocked = false;
  bool vetChanIsShowed = false;
  bool vetChanIsFound = false, loThuocDocIsFound = false, anhCuoiIsFound = false;
  bool isWin = false;
  // The footprints have faded in, and the poison bottle is out: only then do they take touches,
  // whatever the lock's opening and closing.
  bool vetChanReady = false, loThuocDocReady = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateHint();
  void MoDuong();
  void MoPopUp();
  void ClosePopUp();
  void QuayQuaCau();
  void MoKhoa(Khoa& khoa);
  void CheckIsUnLock();
  void CheckWinLevel();

 private:
  void StopRotateAnim();
  void StopLoThuocAnim();
  void Spray();
  void FadeCircle();
  void DisableColliderOKhoa();
  void DisableColliderWhenOpenPopUp();
  void EnableColliderWhenClosePopUp();

  LevelPopUp popUp_;
};

}  // namespace game

template <>
struct eng::FieldCodec<game::Khoa> {
  static void Read(const Json& j, game::Khoa& khoa, BindContext& ctx);
};
