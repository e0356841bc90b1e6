#pragma once
// Level 1, the tutorial: a star has fallen into the grass and a smiling face lies beside it. Drag
// the star up into the sky, put the face on the star and tap it. A hand of its own shows each
// step while the in-game hint control stays hidden.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/lifted_drags.h"

namespace game {

class GameManager_Lv1 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv1)
 public:
  static constexpr float kHintPeriod = 1.5f;
  static constexpr float kHintMoveTime = 1.5f;
  static constexpr float kSnapDistance = 0.5f;
  static constexpr float kPlacedTapRadius = 2;  // the placed face takes taps over the whole star

  eng::Ref<eng::GameObject> Pos;  // the face's place on the star
  eng::Ref<eng::GameObject> Smile;
  eng::Ref<eng::GameObject> Star;
  eng::Ref<eng::GameObject> DiemDich;  // where the first hint carries the star

  eng::Ref<Face> m_dr;
  eng::Ref<Drag> Star_dr;
  eng::Ref<eng::GameObject> hand;  // the tutorial hand shown now
  bool hintingStep2 = false;
  bool hintStep1IsDone = false;
  bool stopHintStep2 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // One pass of each tutorial hand: star to the sky, then face to the star.
  void HintStep1();
  void HintStep2();

 private:
  // A pointing hand from FROM's position to TO over the hint's time, replacing the one shown.
  void ShowHandMove(const eng::GameObject& from, eng::Vec3 to);
  void HideHand();
  void PlaceFace();
};

}  // namespace game
