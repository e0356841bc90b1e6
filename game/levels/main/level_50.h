#pragma once
// Level 50, a scratch lottery ticket on a shop counter: three silver boxes in a row, and at the
// top of the ticket the prize, three stars side by side. Scratch a box 80 % clean and its star
// comes out and can be carried; join the stars into one row, one star holding the other two on
// its left and right: a star brought within 1.0 of a slot of a star that has been touched joins
// it there, and the last one only has to lie within 1.0 of the holder's free slot, once touched.
// The three joined stars are tapped.
// The hint rubs each box in turn, then shows the first join (the middle star touched, the left one
// brought to its left) and then the last star brought to the free slot.
#include <string>

#include "engine/core/game_object.h"
#include "engine/fx/scratch_surface.h"
#include "game/levels/framework/group_drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

// Which star holds the others.
enum class HighStar { Zero = 0, Star1 = 1, Star2 = 2, Star3 = 3 };

class GameController_Lv50 : public LevelScript {
  ENG_COMPONENT(GameController_Lv50)
 public:
  static constexpr float kScratched = 0.8f;    // this much of a box rubbed away frees its star
  static constexpr float kReach = 1.0f;        // a star this near a slot joins there
  static constexpr int kOutOrder = 10;         // a freed star draws above its box
  static constexpr float kScratchSfxGap = 0.12f;  // the rasp of rubbing repeats this often

  eng::Ref<eng::GameObject> NgoiSao1, NgoiSao2, NgoiSao3;
  eng::Ref<eng::GameObject> PointStar1_1, PointStar1_2, PointStar2_1, PointStar2_2, PointStar3_1, PointStar3_2;
  eng::Ref<eng::ScratchSurface> Box1, Box2, Box3;
  eng::Ref<eng::GameObject> target_Combine;
  eng::AssetRef<eng::Sprite> target_img;
  std::string scratchSfx, outSfx, joinSfx;

  eng::Ref<DragLv50> NgoiSao1_dr, NgoiSao2_dr, NgoiSao3_dr;
  eng::Ref<Tap> target_Combine_tap;
  eng::Ref<SingleLevelController> level;
  HighStar highStar = HighStar::Zero;

  bool box1Done = false, box2Done = false, box3Done = false;
  bool PointRightIsMatch = false;
  bool matchDone = false;
  bool setTarget = false;
  bool isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void CratchBox();
  void MatchStar();
  void DisableCollider();
  void disableDrag();
  void UpdateHint();

  // Star N (1 to 3), its drag and its left (_1) or right (_2) slot.
  eng::GameObject* Star(int n) const;
  DragLv50* DragOf(int n) const;
  eng::GameObject* Slot(int n, bool right) const;

 private:
  // A joins B's slot (right or left): A goes exactly onto it, under B.
  void Join(int a, int b, bool right);
  void ScratchSound();
  int offeredHint_ = 1;  // the template's own hint rubs the first box
  double lastScratchSfx_ = -1;
  float lastErased_ = 0;
};

}  // namespace game
