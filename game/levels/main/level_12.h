#pragma once
// Level 12: a mid-autumn night in the courtyard, the full moon overhead and the pattern of a
// mooncake lying on the table beside a paper star and a flower. Press the pattern onto the moon:
// the moon becomes a mooncake; tap it. Once it is found, the star and the flower go home and stay.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv12 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv12)
 public:
  static constexpr float kPressDistance = 1.5f;

  eng::Ref<eng::GameObject> Pattern;
  eng::Ref<eng::GameObject> Moon;
  eng::Ref<eng::GameObject> Cake;
  eng::Ref<eng::GameObject> Star;
  eng::Ref<eng::GameObject> Flower;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;

  eng::Ref<Smile> m_dr;
  eng::Ref<Tap> Cake_tap;
  bool m_isWin = false;
  bool m_isCompleted = false;
  bool m_isSentHome = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BakeTheMoon();
  // The other pieces fly home once and can no longer be picked up.
  void SendTheOthersHome();
};

}  // namespace game
