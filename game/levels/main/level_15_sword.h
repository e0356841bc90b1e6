#pragma once
// Level 15: a sword stuck in a stone that no pull will move. Turn the phone upside down and the
// sword falls "up" out of the stone; tap it. The script sits on the sword, which carries its Tap.
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/tap.h"

namespace game {

class Sword : public eng::Component {
  ENG_COMPONENT(Sword)
 public:
  // The reading along y, in g, past which the phone counts as upside down (about -1 upright).
  static constexpr float kUpsideDown = 0.6f;
  static constexpr float kDrawHeight = 2.3f;  // how far the sword slides out
  static constexpr float kDrawTime = 0.1f;

  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  std::string drawSfx;  // the ring of the blade leaving the stone

  eng::Ref<Tap> Sword_tap;
  bool m_isWin = false;
  bool m_isCompleted = false;  // drawn

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Draw();
};

}  // namespace game
