#pragma once
// Level 44: in a hospital room a sick girl lies pale in bed, and the heart monitor over her beeps
// a weak, ragged trace; a cracked heart glows faintly on her chest. Tap her chest: her heart lies
// broken in three pieces on a card over the room. Put them together (each snaps into place when
// brought close): the card fades away, the girl sits up rosy and cheering, and the monitor's trace
// turns to a strong, healthy beat. Tap the monitor.
//
// Until the heart is whole a touch off the pieces closes the card (they keep their places) and
// the chest opens it again; once whole, the chest stays shut. The monitor takes a tap only after
// the card has faded and closed and the girl has recovered.
#include <string>

#include "engine/core/math.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/jigsaw.h"
#include "game/levels/framework/level_popup.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameController_Lv44 : public LevelScript {
  ENG_COMPONENT(GameController_Lv44)
 public:
  static constexpr float kPopUpFadeTime = 2.0f;
  static constexpr float kRecoverTime = 1.5f;
  static constexpr const char* kPieceTag = "ManhTim";

  eng::Ref<eng::GameObject> LongNguc;                  // the girl's chest: opens the puzzle
  eng::Ref<eng::GameObject> PopUp;                     // the heart puzzle
  eng::Ref<eng::GameObject> DienTimYeu, DienTimKhoe;   // the monitor's weak and healthy trace
  eng::Ref<eng::GameObject> CoGaiOmYeu;                // the sick girl, faded out when she recovers
  eng::Ref<eng::GameObject> CoGaiKhoe;                 // the girl recovered, faded in meanwhile
  eng::Ref<eng::GameObject> MayDoNhipTim;              // the heart monitor: the goal
  eng::Ref<eng::GameObject> Canvas_BG_PopUp;           // the puzzle's world-space backdrop
  eng::Color HideAlpha{1, 1, 1, 0};
  eng::Color DisplayAlpha{1, 1, 1, 1};
  std::string beepSfx;                                 // the monitor's healthy beat
  eng::Ref<eng::GameObject> Manh1, Manh2, Manh3;
  eng::Ref<eng::GameObject> pointConnect2ofManh1, pointConnect3ofManh1;
  eng::Ref<eng::GameObject> pointConnect1ofManh2, pointConnect3ofManh2;
  eng::Ref<eng::GameObject> pointConnect1ofManh3, pointConnect2ofManh3;
  eng::Ref<Tap> LongNguc_tap, MayDoNhipTim_tap;
  eng::Ref<DragPopUp> Manh1_dr, Manh2_dr, Manh3_dr;
  eng::Ref<SingleLevelController> level;

  bool moPopUp = false;
  bool enabledClosePopUp = true;
  bool DiemTimKhoeIsShow = false;
  bool puzzleHintOffered = false;   // the hint became the puzzle's when it first opened
  bool monitorHintOffered = false;  // and the monitor's once she recovered

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The held piece near one of its places snaps there.
  void MatchPopUp() { jigsaw_.MatchPopUp(); }
  // True when the heart is whole: the card can no longer be dismissed, and the first time it
  // starts fading away.
  bool CheckPopUp();
  void ClosePopUp();

 private:
  void OpenPopUp();
  void FadePopUp();
  void Recover();
  void DisableColliderWhenOpenPopUp() const { popUp_.DisableColliderWhenOpenPopUp(); }
  void EnableColliderWhenClosePopUp() const { popUp_.EnableColliderWhenClosePopUp(); }

  Jigsaw jigsaw_;
  LevelPopUp popUp_;
  bool fading_ = false;
};

}  // namespace game
