#pragma once
// Level 40: a dating app on a phone. The next button pages through five profiles, round and round;
// the match button on the first four only brings their answer (a snore, a bone, a flying saucer,
// a full inbox), but pressed on the fifth, the girl, it brings a heart, and from then on the girl
// herself is the found object, even after paging on and back to her. The hint taps the next
// button, offered again on every page until the girl's, where it taps the match button.
#include <vector>

#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameController_Lv40 : public LevelScript {
  ENG_COMPONENT(GameController_Lv40)
 public:
  static constexpr int kGirl = 4;  // the girl's profile, the last one

  std::vector<eng::Ref<eng::GameObject>> Anh;  // the five profiles in order; the first child of each is its answer
  eng::Ref<eng::GameObject> TraiTim;           // the heart of the match; inactive at start
  eng::Ref<eng::GameObject> Match_Button, Next_Button;

  int currentAnh = 0;  // the profile shown
  bool traiTimIsAppear = false;
  eng::Ref<SingleLevelController> level;
  eng::Ref<Tap> Match_tap, Next_tap, CoGai_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowNext();
  void Match();
  void UpdateHint();
  eng::GameObject* Shown() const;
};

}  // namespace game
