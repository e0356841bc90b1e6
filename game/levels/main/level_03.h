#pragma once
// Level 3: loose dollar bills on a desk. Drop one of the two loose bills onto the other (both
// touched, neither held any more) and the three bills become one banded bundle, which the player
// taps.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/drag.h"

namespace game {

class GameManager_Lv3 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv3)
 public:
  static constexpr float kJoinDistance = 1.5f;

  eng::Ref<eng::GameObject> Dolar, Dolar1;  // the two bills to join
  eng::Ref<eng::GameObject> Dolar2;         // a third bill that goes into the bundle with them
  eng::TemplateRef Dolar_Bill;              // the bundle they make
  eng::Ref<eng::GameObject> target_obj;     // the bundle once made, and the found object
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;

  eng::Ref<Drag> m_dr, m_dr1;
  bool isCombined = false;
  bool m_isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MakeBundle();
};

}  // namespace game
