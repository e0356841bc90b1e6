#pragma once
// Special level 2, in the police station's cell block. The man in the police uniform is the
// prisoner: pull his fake beard off and throw the bucket of water over him (either first), and
// once the beard has faded and he has spluttered, he stands there in his prison stripes. The real
// policeman lies tied up under the mattress: lever the mattress off with the crowbar and there he
// is. The wash basin's tap only runs and stops, one change at a time.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameControllerSpecial_Lv2 : public eng::Component {
  ENG_COMPONENT(GameControllerSpecial_Lv2)
 public:
  static constexpr float kBeardPulledDistance = 1.0f;  // the beard this far from its place is off
  static constexpr float kThrowDistance = 2.3f;        // the bucket reaches the fake policeman
  static constexpr float kLeverDistance = 2.0f;        // the crowbar reaches the mattress
  static constexpr float kBeardFadeTime = 1.5f;
  static constexpr float kSplashFadeTime = 1;
  static constexpr float kMattressFadeTime = 1.5f;
  static constexpr float kWaterStepTime = 0.1f;        // each half of the water's start or stop
  static constexpr int kSplashParts = 4;

  eng::Ref<SkeletonAnimController> PoliceAnim;
  eng::Ref<eng::GameObject> BonRuaTay, Nuoc;
  eng::Ref<eng::GameObject> XoNuoc, XoNuocDo;
  eng::Ref<eng::GameObject> XaCay, XaCay_1, Dem;
  eng::Ref<eng::GameObject> TuNhan, BoRau, BoRauPos, CanhSatGia, CanhSatBiTroi;
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2;

  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> BonRuaTay_tap, TuNhan_tap, CanhSatBiTroi_tap;

  bool moVoiNuoc = false;
  bool boRauIsDone = false, lanDaIsDone = false;
  bool tuNhanIsAppear = false, canhSatIsAppear = false;
  bool tuNhanIsFound = false, canhSatIsFound = false;
  bool boRauDaGo = false, xoNuocDaDo = false;
  bool isWin = false;
  bool hint1 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The steps of a frame, in their order.
  void UpdateHint();
  void DongMoVoiNuoc();
  void TimTuNhan();
  void TimCanhSat();
  void CheckWinLevel();

 private:
  void WaterDone();
};

}  // namespace game
