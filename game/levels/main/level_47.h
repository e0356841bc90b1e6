#pragma once
// Level 47: a park path on a summer afternoon. A woman in a long polka-dot dress stands on the
// lawn, a dog waits on the path, and two bushes grow by it. Turn the phone upside down: her dress
// falls over her head and shows her flowered shorts; tap them. Tap the left bush: it parts over a
// fire hydrant; set the hydrant down on the path and the dog trots up and pees on it; tap the dog.
// The middle bush hides only a shovel, which can be carried about and does nothing.
#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv47 : public LevelScript {
  ENG_COMPONENT(GameController_Lv47)
 public:
  static constexpr float kUpsideDown = 0.6f;   // the y reading past which the phone is upside down
  static constexpr float kHydrantReach = 2.0f;  // how near its place the hydrant is accepted
  static constexpr int kHeldOrder = 5;          // a hydrant or shovel once picked up is drawn on top

  eng::Ref<SkeletonAnimController> WomenAnim, DogAnim;
  eng::Ref<eng::GameObject> BuiCoTrai, BuiCoTraiTe;  // the left bush, whole / parted
  eng::Ref<eng::GameObject> BuiCoGiua, BuiCoGiuaTe;  // the middle bush, whole / parted
  eng::Ref<eng::GameObject> CotNuoc;                 // the hydrant in the left bush (Drag)
  eng::Ref<eng::GameObject> CaiXeng;                 // the shovel in the middle bush (Drag)
  eng::Ref<eng::GameObject> QuanHoa;                 // the flowered shorts; target 1
  eng::Ref<eng::GameObject> ConChoDangDiTieu;        // the dog peeing; target 2
  eng::Ref<eng::GameObject> Point;                   // where the hydrant goes
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2;
  eng::Ref<SingleLevelController> level;

  eng::Ref<Tap> BuiCoTrai_tap, BuiCoGiua_tap, QuanHoa_tap, ConChoDangDiTieu_tap;
  eng::Ref<Drag> CotNuoc_dr, CaiXeng_dr;
  bool quanHoaIsShowed = false, conChoIsShowed = false;
  bool quanHoaIsFound = false, conChoIsFound = false;
  bool isWin = false;
  bool hint1 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Once the shorts are found, the hint offered next is the hydrant's.
  void UpdateHint();

 private:
  void SetTheHydrantDown();
};

}  // namespace game
