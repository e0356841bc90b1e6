#pragma once
// Level 38: a boy sleeps in his bed, a cloud of Zzz over his head and a dream of breakfast beside
// it, the window open to the night. Carry the Zzz out of the window: it fades away, the dream
// with it, and he wakes up, stretches and smiles; a star comes out over him. Tap the star.
#include "engine/core/math.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv38 : public LevelScript {
  ENG_COMPONENT(GameController_Lv38)
 public:
  static constexpr float kWindowReach = 1.0f;  // how near the window the Zzz must be held
  static constexpr float kFadeTime = 1.0f;
  static constexpr float kStarGrowTime = 0.5f;

  eng::Ref<SkeletonAnimController> HappyAnim;
  eng::Ref<eng::GameObject> effectSleep;  // the Zzz, dragged; its first two children fade with it
  eng::Ref<eng::GameObject> CuaSo;        // the window
  eng::Ref<eng::GameObject> Star;         // the goal: shown once he has woken up
  eng::Ref<eng::GameObject> CaiChao;      // his dream, gone with the Zzz
  eng::Color HideAlpha{1, 1, 1, 0};

  bool isWon = false;
  bool isShowStar = false;
  eng::Ref<Drags> effectSleep_drag;
  eng::Ref<Tap> Star_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SleepGoesOut();
  void WakeUp();
};

}  // namespace game
