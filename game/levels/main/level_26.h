#pragma once
// Level 26: a ladybug sits on a leaf in the garden, far too small to catch, and a magnifying glass
// lies on the path. Hold the glass over the ladybug: while it is there the ladybug shows big
// through the lens and can be tapped. Tap it.
#include "engine/physics/collider.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv26 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv26)
 public:
  // Where ITEM counts as over POINT: from 0.15 below to 0.25 above, up to 1.0 to either side.
  static constexpr float kBelow = 0.15f, kAbove = 0.25f, kSideways = 1.0f;

  eng::Ref<eng::GameObject> item;   // the magnifying glass, moved by its own drag
  eng::Ref<eng::GameObject> point;  // where the lens must be
  eng::Ref<eng::GameObject> Below;  // the ladybug: tappable only while the lens is over it
  // The ladybug as she shows through the lens, shown while it is over her (optional).
  eng::Ref<eng::GameObject> Below_Big;

  eng::Ref<Tap> Below_tap;
  eng::Ref<eng::Collider> Below_col;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

  // ITEM is over POINT, bounds included.
  bool InPlace() const;
};

}  // namespace game
