#pragma once
// Special level 5, a hospital room. The girl in bed breathes from the green oxygen bottle, and
// the visitor in the dark coat by her bed smiles too much. Shake the phone: the bottle's green
// shell cracks and falls away in four pieces, and it is a poison-gas bottle; once the pieces have
// faded (3 s) it can be tapped. Then the girl, no longer breathing poison, wakes up when she is
// tapped four times: her tired face gives way to a happy one (1 s), the visitor is caught out,
// and her happy face is the second find.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameControllerSpecial_Lv5 : public eng::Component {
  ENG_COMPONENT(GameControllerSpecial_Lv5)
 public:
  static constexpr float kShardsFadeTime = 3;
  static constexpr float kFaceChangeTime = 1;
  static constexpr int kTapsToWake = 4;

  eng::Ref<SkeletonAnimController> ManAnim;
  eng::Ref<eng::GameObject> BinhOxi, BinhKhiDoc, CoGai;
  eng::Ref<eng::GameObject> ManhVo_1, ManhVo_2, ManhVo_3, ManhVo_4;
  eng::Ref<eng::GameObject> MatMetMoi, MatVuiVe, MatVuiVe_1;
  eng::Color HideAlpha{1, 1, 1, 0}, ShowAlpha{1, 1, 1, 1};
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2;

  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> BinhKhiDoc_tap, CoGai_tap;

  bool binhKhiDocIsFound = false, binhKhiDocIsShow = false;
  bool matVuiVeIsFound = false, matVuiVeIsShow = false;
  bool isWin = false;
  bool hint1 = false;
  int tapCount = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The steps of a frame, in their order.
  void UpdateHint();
  void CheckShake();
  // The four pieces of the bottle's shell fade away; the bottle can be tapped once they have.
  void Fade();
  void CheckBottle();
  void CheckGirl();
  void CheckWinLevel();

 private:
  void HappyFaceShown();
};

}  // namespace game
