#pragma once
// Level 17: a stuffy room with a closed window and a fan on the wall. Tap the window and it opens;
// a paper plane sails in, which the player taps. Tapping the fan only plays its little scene, and
// while it plays the window does not open (a tap on it waits until the fan is done).
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv17 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv17)
 public:
  eng::Ref<eng::GameObject> Window;
  eng::Ref<eng::GameObject> Fan_Wall;
  eng::Ref<eng::GameObject> Paper;  // hidden until the window is open; the found object
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  eng::Ref<SkeletonAnimController> AnimWindow;  // the window and the fan

  eng::Ref<Tap> Window_Tap, Fan_Tap, Paper_Tap;
  bool m_isWin = false;
  bool daMoCua = false;   // the window is open
  bool daMoQuat = false;  // the fan's scene is playing

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OpenTheWindow();
  void RunTheFan();
};

}  // namespace game
