#pragma once
// The root of every level template: the stage flow's hooks and the level's hint. ShowHint plays
// the animation of hintType (its row of the hint table) with a hand or a phone icon between the
// anchor points the template places; it cannot be dismissed during its first second, and after
// that the first press anywhere removes it. Level scripts with several steps change hintType and
// the anchors during play, so the next hint shows the current step.
#include "engine/core/game_object.h"
#include "game/core/level_root.h"
#include "game/levels/framework/hint_anchors.h"
#include "game/levels/framework/hint_type.h"

namespace game {

class Hand;
struct HintAnimation;
struct HintObject;

class SingleLevelController : public LevelRoot, public HintAnchors {
  ENG_COMPONENT(SingleLevelController)
 public:
  static constexpr float kUndismissableTime = 1;

  HintType hintType = HintType::MoveWithTwoPoints;
  eng::Ref<eng::GameObject> Object1;  // shown with the two-point hint, when set

  eng::Ref<eng::GameObject> hand;    // the hint objects shown now
  eng::Ref<eng::GameObject> hand_1;
  bool isHinting = false;            // true once a shown hint can be dismissed; stays true

  void Reflect(eng::Fields& f) override;
  void Update() override;

  void ShowHint();

 private:
  // One cycle of ANIMATION: its objects made anew where they start, and their motions begun.
  void PlayCycle(const HintAnimation& animation);
  void Show(eng::Ref<eng::GameObject>& slot, const HintObject& object);
  void StopHint();
  // Replaces SLOT with a new instance of the Hand template PICTURE at AT, under the level root;
  // SLOT is left empty without a Hand in the stage.
  eng::GameObject* Replace(eng::Ref<eng::GameObject>& slot, eng::TemplateRef Hand::*picture, eng::Vec3 at);
  // A missing anchor reads as the world origin; one on the interface, as the stage point under it.
  eng::Vec3 At(HintAnchor anchor) const;
};

}  // namespace game
