#pragma once
// The root of every level template: the stage flow's hooks and the level's hint. ShowHint plays
// the animation of hintType with a hand (or a phone icon) between the anchor points the template
// places; it cannot be dismissed during its first second, and after that the first press
// anywhere removes it. Level scripts with several steps change hintType and the anchors during
// play, so the next hint shows the current step.
#include "engine/core/game_object.h"
#include "game/core/level_root.h"
#include "game/levels/framework/hint_type.h"

namespace game {

class Hand;

// Empty nodes of the template whose world positions the hint animations read.
#define GAME_HINT_ANCHORS(X)                                                                      \
  X(DiemDau) X(DiemDich) X(Diem_1_3) X(Diem_2_3) X(DiemDich_3) X(Diem_1_4) X(Diem_2_4) X(Diem_3_4) \
  X(DiemDich_4) X(Diem_1_5) X(Diem_2_5) X(Diem_3_5) X(Diem_4_5) X(DiemDich_5) X(Diem_1_6)          \
  X(Diem_2_6) X(Diem_3_6) X(Diem_4_6) X(Diem_5_6) X(DiemDich_6) X(DiemDau_Move) X(DiemDich_Move)  \
  X(DiemTap) X(DiemTap_1) X(DiemTap_2) X(DiemNhan_1) X(DiemNhan_2) X(DiemTapDau) X(DiemDragDich)  \
  X(DiemDiChuyen_1) X(DiemDiChuyen_2) X(DiemDiChuyenDich) X(DiemDeZoom_1) X(DiemDeZoom_2)

class SingleLevelController : public LevelRoot {
  ENG_COMPONENT(SingleLevelController)
 public:
  static constexpr float kUndismissableTime = 1;

  HintType hintType = HintType::MoveWithTwoPoints;
#define GAME_DECLARE_ANCHOR(name) eng::Ref<eng::GameObject> name;
  GAME_HINT_ANCHORS(GAME_DECLARE_ANCHOR)
#undef GAME_DECLARE_ANCHOR
  eng::Ref<eng::GameObject> Object1;  // shown with the two-point hint, when set

  eng::Ref<eng::GameObject> hand;    // the hint objects shown now
  eng::Ref<eng::GameObject> hand_1;
  bool isHinting = false;            // true once a shown hint can be dismissed; stays true

  void Reflect(eng::Fields& f) override;
  void Update() override;

  void ShowHint();

  // One cycle of each animation; ShowHint starts and repeats them.
  void MoveWithTwoPoints();
  void MoveWithThreePoints();
  void MoveWithFourPoints();
  void MoveWithFourPoints_2();
  void MoveWithFivePoints();
  void MoveWithSixPoints();
  void MoveWithSixPoints_2();
  void MoveAndMove();
  void Tap();
  void TapAndMove();
  void TapAndDrag();
  void MoveAndShake();
  void Scratch();
  void ZoomIn();

 private:
  void SetUpHint();
  // Seconds between cycles of an animated type; 0 for the still ones.
  static float RepeatPeriod(HintType type);
  void StartAnimation(HintType type);
  void StopHint();
  // Replaces SLOT with a new instance of the Hand template PICTURE at AT, under the level root;
  // SLOT is left empty without a Hand in the stage.
  eng::GameObject* Replace(eng::Ref<eng::GameObject>& slot, eng::TemplateRef Hand::*picture, eng::Vec3 at);
  static eng::Vec3 IconPoint();
  // A missing anchor reads as the world origin.
  static eng::Vec3 At(const eng::Ref<eng::GameObject>& anchor);
};

}  // namespace game
