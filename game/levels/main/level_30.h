#pragma once
// Level 30: a dark room at night where only two glowing eyes can be made out; a lamp stands on one
// side with its plug on the floor, a socket is low on the wall on the other. Hold the lamp and the
// socket at the same time for TimeLimit seconds, the player's body closing the circuit: the lights
// come on, and the eyes are a puppy's, who blinks, then wags. Tap the puppy.
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/framework/touch_hold.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv30 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv30)
 public:
  static constexpr int kFoundOrder = 5;

  eng::Ref<eng::GameObject> Lamp, Outlet;
  eng::Ref<eng::GameObject> Dark, Bg;  // the darkness and the dark room, gone when the lights come on
  float TimeLimit = 1.5f;              // how long both must be held at once
  eng::Ref<eng::GameObject> Dog;       // hidden until the lights are on
  eng::Ref<SkeletonAnimController> AnimDog;

  bool m_isCompleted = false;  // the lights are on
  float m_time = 0;
  eng::Ref<game::Lamp> m_lamp;
  eng::Ref<game::Outlet> m_outlet;
  eng::Ref<Tap> Dog_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void SwitchTheLightsOn();
};

}  // namespace game
