#pragma once
// Level 39: in the police station a heap of shredded paper lies by the shredder; the policeman at
// his desk has no idea who he is after. Tap the heap: the pieces are laid out big on a board over
// the office. Put the four pieces of the torn poster together (each snaps into place when brought
// close): the wanted thief's face is whole, the board fades away, the policeman starts up and
// raises his fist, and the handcuffs come out on his desk. Tap them. The computer's screen goes
// on and off with every tap, and does nothing more.
#include "engine/core/math.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/jigsaw.h"
#include "game/levels/framework/level_popup.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class SingleLevelController;

class GameController_Lv39 : public LevelScript {
  ENG_COMPONENT(GameController_Lv39)
 public:
  static constexpr float kFadeTime = 2.0f;

  eng::Ref<SkeletonAnimController> PoliceAnim;
  eng::Ref<eng::GameObject> DongGiayVun;  // the heap of shredded paper: opens the puzzle
  eng::Ref<eng::GameObject> PC, Screen;   // the computer and its switched-on screen
  eng::Ref<eng::GameObject> PopUp;        // the puzzle
  eng::Ref<eng::GameObject> Bg_PopUP;     // its world-space canvas; the first child's group fades
  eng::Ref<eng::GameObject> CaiCongTay;   // the handcuffs: the goal
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::Ref<eng::GameObject> Manh1, Manh2, Manh3, Manh4;
  eng::Ref<eng::GameObject> pointConnect2ofManh1, pointConnect3ofManh1;
  eng::Ref<eng::GameObject> pointConnect1ofManh2, pointConnect3ofManh2, pointConnect4ofManh2;
  eng::Ref<eng::GameObject> pointConnect1ofManh3, pointConnect2ofManh3, pointConnect4ofManh3;
  eng::Ref<eng::GameObject> pointConnect2ofManh4, pointConnect3ofManh4;

  bool onScreen = false;
  bool moPopUp = false;
  bool CongTayIsShow = false;
  bool enableClosePopUp = true;
  bool puzzleHintOffered = false;  // the hint became the puzzle's when it first opened
  eng::Ref<Tap> PC_tap, DongGiayVun_tap, CaiCongTay_tap;
  eng::Ref<DragPopUp> Manh1_dr, Manh2_dr, Manh3_dr, Manh4_dr;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The snapping and the check of the finished poster, for every frame the puzzle is open.
  void MatchPopUp() { jigsaw_.MatchPopUp(); }
  // True when the poster is whole; the first time, the puzzle starts fading away.
  bool CheckPopUp();
  void ClosePopUp();

 private:
  void MoPopUp();
  void FadePopUp();
  void DisableColliderWhenOpenPopUp() const { popUp_.DisableColliderWhenOpenPopUp(); }
  void EnableColliderWhenClosePopUp() const { popUp_.EnableColliderWhenClosePopUp(); }

  Jigsaw jigsaw_;
  LevelPopUp popUp_;
  SingleLevelController* level_ = nullptr;
  bool fading_ = false;
};

}  // namespace game
