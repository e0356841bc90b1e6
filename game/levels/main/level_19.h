#pragma once
// Level 19: a mole cannot get out of its hill because a loaded dumbbell lies on it. Take the three
// weights off (each falls to the lawn once released well away), then drag the bare dumbbell off
// the hill and let it drop; the mole pops out and the player taps it. Double-tapping the loaded
// dumbbell only makes it rattle.
#include <array>

#include "engine/anim/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/double_tap.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv19 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv19)
 public:
  static constexpr float kWeightOff = 2.3f;     // a weight this far from the dumbbell is off it
  static constexpr float kDumbbellOff = 2.5f;   // the dumbbell this far beside the hill is off it
  static constexpr float kWeightRest = -3;      // a falling weight stops below this height...
  static constexpr float kLastWeightRest = -2;  // ...and the third, the tall one, below this

  eng::Ref<eng::GameObject> Soil;
  eng::Ref<eng::GameObject> Mole;
  eng::Ref<eng::GameObject> Dumbbell;
  eng::Ref<eng::GameObject> Ta;  // carries the rattle animator
  eng::Ref<eng::GameObject> Zezo_1, Zezo_2, Zezo_3;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  eng::Ref<SkeletonAnimController> AnimMole;

  eng::Ref<eng::Animator> shaking;  // states "Idle" and "RungLac"
  eng::Ref<Drag> Dumb_Drag, Zezo_1_Drag, Zezo_2_Drag, Zezo_3_Drag;
  eng::Ref<DoubleTap> Dumb_Tap;
  eng::Ref<Tap> Mole_tap;
  eng::Ref<eng::Rigidbody> zezo1_rigid, zezo2_rigid, zezo3_rigid, dumb_rigid;
  bool m_isWin = false;
  bool m_changed = false;    // the dumbbell is free to move
  bool m_isfind = false;     // the dumbbell was dropped off the hill
  bool m_isPlaying = false;  // the rattle is showing

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Where the dumbbell would come down: its own x at the hill's height. Only a dumbbell that lands
  // beside the hill has really left it.
  bool DumbbellIsOffTheHill() const;

 private:
  struct Weight {
    eng::Ref<eng::GameObject>* object;
    eng::Ref<Drag>* drag;
    eng::Ref<eng::Rigidbody>* body;
    float restBelow;
  };
  std::array<Weight, 3> Weights();
  bool IsOff(const eng::Ref<eng::GameObject>& weight) const;
  void Rattle();
  void LetFall(const Weight& weight);
  void Drop();
};

}  // namespace game
