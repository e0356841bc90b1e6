#pragma once
// Special level 3, a wedding with one groom and three brides, on a scene two screens wide that a
// drag on empty ground pans. Tap the rich man counting his money off to the right: he turns
// round, the first bride runs off with him dropping her bouquet, and the view glides back and can
// no longer be panned. Open the chapel's main door: the gym man flexing behind it takes the
// second bride, who flings off her veil. With both gone the groom goes down on one knee before
// the third bride; once she has swooned, tap her, and he opens the ring box. The bouquet, the veil
// and the ring are the finds. The window only opens.
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/finger_camera.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_LevelSpecial3 : public eng::Component {
  ENG_COMPONENT(GameController_LevelSpecial3)
 public:
  static constexpr float kProposalDelay = 0.5f;  // the groom and the third bride start this late
  static constexpr float kTurnTime = 0.1f;       // the rich man turns round
  static constexpr float kVeilStraightenTime = 0.3f;
  static constexpr float kCameraBackTime = 1;    // the view glides back to the start

  eng::Ref<SkeletonAnimController> BoyAnim, Girl1Anim, Girl2Anim, Girl3Anim, RichManAnim, GymerAnim;
  eng::Ref<eng::GameObject> CuaChinh, CuaSo, HoaCuoi, KhanTrum, NhanCuoi, FaceGirl;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2, e_get_3;
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2, target_img_3;

  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> CuaChinh_tap, CuaSo_tap, CoDau3_tap, RichMan_tap, HoaCuoi_tap, KhanTrum_tap, NhanCuoi_tap;
  float maxPosX = 0, newPos = 0;
  eng::Ref<eng::Camera> gameCamera, UICamera;
  bool hit = false;  // a collider lay under the finger when the current touch began

  bool CoDau1 = false, CoDau2 = false, daCauHon = false;
  bool HoaCuoiIsFound = false, KhanTrumIsFound = false, NhanCuoiIsFound = false;
  bool isWin = false;
  bool hint1 = false, hint2 = false, hint3 = false;
  bool enableMoveCamera = true;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  // The view is put back where the stage keeps it, however the level was left.
  void OnDestroy() override;

  // The steps of a frame, in their order.
  void CheckMoCuaChinh();
  void CheckMoCuaSo();
  void MoveCamera();
  void CheckWin();
  void UpdateHint();

 private:
  void Propose();
  void ThirdBrideTapped();
  void RichManTapped();
  void MoveCamerasTo(float x, float seconds);

  FingerCamera cameras_;  // taken before the first frame, put back when the level goes
};

}  // namespace game
