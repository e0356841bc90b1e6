#pragma once
// Level 11: a carnival mask lies on the dressing table without its handle, and a gold stick stands
// among the flowers in the vase. Touch the mask, then carry the stick to the mask's side: it
// becomes the handle; tap the mask.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv11 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv11)
 public:
  static constexpr float kSnapDistance = 0.5f;
  static constexpr eng::Vec2 kFinishedTapArea{6, 6};  // the mask with its handle takes taps all round
  static constexpr float kSettleTime = 0.01f;

  eng::Ref<eng::GameObject> Pos;  // the handle's place; its parent takes the stick
  eng::Ref<eng::GameObject> Stick;
  eng::Ref<eng::GameObject> Mask;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::Ref<eng::GameObject> balloon;
  eng::AssetRef<eng::Sprite> target_spr;

  eng::Ref<Smile> m_drag;
  eng::Ref<Drag> mask_drag;
  eng::Ref<Tap> mask_tap;
  bool m_isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FitTheHandle();
};

}  // namespace game
