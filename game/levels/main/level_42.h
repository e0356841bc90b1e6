#pragma once
// Level 42: the puppy sits dripping on the bath mat after his bath, and the goal is the puppy.
// Shake the phone (on the desktop, the right mouse button): the phone buzzes, he shakes himself
// dry, spraying water to both sides, and leaves a puddle; fluffed up, he is tapped to pass. Only
// the first shake counts.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv42 : public LevelScript {
  ENG_COMPONENT(GameController_Lv42)
 public:
  eng::Ref<SkeletonAnimController> AnimDog;
  eng::Ref<eng::GameObject> Dog_After;  // the dried dog's tap area; inactive at start
  eng::Ref<eng::GameObject> VungNuoc;   // the puddle; inactive at start
  eng::Ref<eng::GameObject> Parent;     // the dog as a whole, the found object
  float shakeThreshold = 2.0f;          // in g: a longer acceleration is a shake

  eng::Ref<Tap> Dog_tap;
  bool isCompleted = false;  // he has shaken himself

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

  // A shake this frame: the acceleration longer than the threshold, or the secondary button just
  // gone down.
  bool Shaken() const;

 private:
  void ShakeDry();
};

}  // namespace game
