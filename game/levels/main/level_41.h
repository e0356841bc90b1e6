#pragma once
// Level 41, a couple's bedroom at night, two finds. The husband sleeps in bed under a quilt; a
// striped tail swishes out from under its foot end, where the kitten is curled up: tap the tail,
// or drag the quilt off her and tap her. In the cabinet the left door hides his briefcase: tap it
// to see it close up, tap it there and it opens on a small photo of another woman with a lipstick
// kiss. Carried to his wife, the photo makes her look, go red with rage and slap him: a red
// handprint glows on his cheek (he sleeps on); tap it. The right door hides only jumpers and a
// ball of wool.
//
// While the briefcase is shown close up nothing behind it takes touches, and a touch off it closes
// it; the photo, once picked up, stays in the room. The hint offers each next step in turn.
#include <string>

#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_popup.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv41 : public LevelScript {
  ENG_COMPONENT(GameController_Lv41)
 public:
  static constexpr float kPhotoReach = 2.0f;  // the photo counts this close to the wife
  static constexpr float kQuiltMoved = 1.2f;  // the quilt pulled this far uncovers the kitten

  // The steps the hint can show, in the order the hint offers them.
  // Wait: nothing new to show (she is reading the photo; the kitten lies in plain view once the
  // quilt is off).
  enum class Step { OpenLeftDoor, ShowBriefcase, OpenBriefcase, CarryPhoto, Wait, TapHandprint, PullQuilt, Done };

  eng::Ref<SkeletonAnimController> WifeAnim;
  eng::Ref<eng::GameObject> CaiChan;  // the quilt
  eng::Ref<eng::GameObject> ConMeo;   // the kitten: target 1
  eng::Ref<eng::GameObject> CuaTuTrai, CuaTuPhai;
  eng::Ref<eng::GameObject> CuaTuTraiDong, CuaTuTraiMo, CuaTuPhaiDong, CuaTuPhaiMo;
  eng::Ref<eng::GameObject> CaiCapDong, CaiCapMo;  // the briefcase in the cabinet
  eng::Ref<eng::GameObject> BucAnhNho;             // the small photo, carried with its Drags
  eng::Ref<eng::GameObject> Wife;
  eng::Ref<eng::GameObject> PopUp;                 // the briefcase close up
  eng::Ref<eng::GameObject> Canvas_BG_PopUp;
  eng::Ref<eng::GameObject> CapDong, CapMo;
  eng::Ref<eng::GameObject> VetBanTay;             // the handprint: target 2
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2;
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2;
  // Where the hint's finger takes hold of the quilt and lets it go, and where it carries the photo.
  eng::Ref<eng::GameObject> DiemKeoChan, DiemThaChan, DiemThaAnh;
  std::string slapSfx;
  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> CuaTuTrai_tap, CuaTuPhai_tap, ConMeo_tap, CaiCapDong_tap, PopUp_tap, VetBanTay_tap;
  eng::Ref<Drags> BucAnhNho_dr;
  eng::Ref<Drag> CaiChan_dr;

  bool moCuaTuTrai = false, moCuaTuPhai = false, capMo = false, moPopUp = false;
  bool meoConisFound = false, BanTayIsFound = false, banTayIsShow = false, hint1 = false;
  bool anhRaNgoai = false;  // the photo has been taken out of the briefcase

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateHint();
  void DongMoTuTrai();
  void DongMoTuPhai();
  void MoPopUp();
  void MoCap();
  void ClosePopUp();
  void DisableColliderWhenOpenPopUp() const { popUp_.DisableColliderWhenOpenPopUp(); }
  void EnableColliderWhenClosePopUp() const { popUp_.EnableColliderWhenClosePopUp(); }

  // What the player has still to do next, the one the hint shows.
  Step NextStep() const;

 private:
  void Slap();
  bool QuiltPulled() const;
  void OfferHintFor(Step step);

  LevelPopUp popUp_;
  Step offered_ = Step::OpenLeftDoor;  // the step the hint shows now
  eng::Vec2 quiltStart_{};
};

}  // namespace game
