#pragma once
// Level 5: tickle the cat's nose with the feather. Once the nose has been touched numbersColl
// times, the cat laughs, lets go of the bird it was hiding, and the player taps the bird.
// The script sits on the nose, whose trigger collider feels the feather's tip (tagged
// "feather"); a tickle effect plays while the touches keep coming.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_05_feather.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class Nose : public LevelScript {
  ENG_COMPONENT(Nose)
 public:
  static constexpr float kTickleFade = 0.5f;  // the tickle effect stops this long after a touch

  float timeHold = 1;  // longest gap since the last touch for the count to hold
  eng::Ref<eng::GameObject> Bird;
  eng::Ref<eng::GameObject> Feather;
  float numbersColl = 5;  // touches needed
  eng::Ref<eng::ParticleSystem> p;
  eng::Ref<SkeletonAnimController> animCat;

  double timeStart = 0;  // game time of the last touch
  int timeColl = 0;
  bool isCompleted = false;
  eng::Ref<Tap> Bird_tap;
  eng::Ref<game::Feather> Feather_dr;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void React();
  void LetTheBirdGo();
};

}  // namespace game
