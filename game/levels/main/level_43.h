#pragma once
// Level 43: a park street two screens wide, and the goal is a juice box. The start view shows the
// vending machine; a drag that begins on empty ground pans the street, one screen to the left at
// most, where a coin glints on the path. Carried to the machine, the coin is taken and a juice box
// drops into the tray, tapped to pass. The three bushes only shake when tapped.
//
// The pan follows the finger: the street moves under it by exactly as far as the finger moved,
// whatever the frame rate. The hint shows the pan, and once the coin is in view, the coin
// carried to the slot. Leaving the level puts the cameras back where they were.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/finger_camera.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameController_Lv43 : public LevelScript {
  ENG_COMPONENT(GameController_Lv43)
 public:
  static constexpr float kCoinReach = 1.0f;  // the coin counts this close to the machine
  static constexpr float kFadeTime = 1.5f;
  static constexpr float kShakeTime = 0.3f;  // a bush shakes this long after its last tap
  static constexpr float kCoinInView = 1.5f;  // panned this far, the coin is in view and the hint moves on

  eng::Ref<eng::GameObject> MayBanNuoc;  // the vending machine
  eng::Ref<eng::GameObject> DongXu;      // the coin, carried with its Drags
  eng::Ref<eng::GameObject> HopNuocEp;   // the juice box; the target; inactive and transparent at start
  eng::Ref<eng::GameObject> BuiCo1, BuiCo2, BuiCo3;
  eng::Color DisplayAlpha{1, 1, 1, 1};
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::Ref<eng::GameObject> DiemSlot;  // where the hint's finger carries the coin, held above it, to the slot

  eng::Ref<eng::Camera> gameCamera, UICamera;
  float maxPosX = 0;
  float newPos = 0;
  eng::Ref<eng::Animator> BuiCo1_anim, BuiCo2_anim, BuiCo3_anim;
  eng::Ref<Tap> HopNuocEp_tap, BuiCo1_tap, BuiCo2_tap, BuiCo3_tap;
  eng::Ref<eng::Collider> hit;  // what lay under the finger when the current touch began
  bool isWin = false;
  bool NuocEpIsShowed = false;
  bool hint1 = false;  // the hint has been offered again for the coin

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MoveCamera();
  void BuiCayRungLac();
  void StopAnim1() { Idle(BuiCo1_anim); }
  void StopAnim2() { Idle(BuiCo2_anim); }
  void StopAnim3() { Idle(BuiCo3_anim); }

 private:
  void BuyTheJuice();
  void UpdateHint();
  void Shake(const eng::Ref<Tap>& tap, const eng::Ref<eng::Animator>& anim, const std::string& stop,
             void (GameController_Lv43::*stopStep)());
  static void Idle(const eng::Ref<eng::Animator>& anim);

  eng::Ref<SingleLevelController> level;
  FingerCamera cameras_;  // taken before the first frame, put back when the level goes
};

}  // namespace game
