#pragma once
// Level 8: a glass of juice and a straw lying beside it. Dip the straw into the glass while
// carrying it, and tap the drink that makes.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv8 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv8)
 public:
  static constexpr float kDipDistance = 1.5f;
  static constexpr eng::Vec2 kDrinkTapSize{8, 8};

  eng::Ref<eng::GameObject> Stick;    // the straw the player carries
  eng::Ref<eng::GameObject> Stick_1;  // the straw standing in the glass
  eng::Ref<eng::GameObject> Glass;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;

  eng::Ref<Smile> m_dr;
  eng::Ref<Tap> Glass_tap;
  bool m_isWin = false;
  bool isCompleted = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PlaceStraw();
};

}  // namespace game
