/*
 * Runs a level whose main step is a four-piece jigsaw in a pop-up. Awake describes the pieces and
 * their fits to jigsaw_ and the objects in front and behind to popUp_; Update then polls the taps
 * and, while the pop-up is open, snaps the pieces and checks the picture. Completing it starts a
 * fade that closes the pop-up, and only after that does Update play the closing animation and
 * bring out the final object to tap. moPopUp decides which half of Update runs.
 */
#include "game/levels/main/level_39.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv39);

void GameController_Lv39::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("PoliceAnim", PoliceAnim)("DongGiayVun", DongGiayVun)("PC", PC)("Screen", Screen)(
      "PopUp", PopUp)("Bg_PopUP", Bg_PopUP)("CaiCongTay", CaiCongTay)("HideAlpha", HideAlpha)("Manh1", Manh1)(
      "Manh2", Manh2)("Manh3", Manh3)("Manh4", Manh4)("pointConnect2ofManh1", pointConnect2ofManh1)(
      "pointConnect3ofManh1", pointConnect3ofManh1)("pointConnect1ofManh2", pointConnect1ofManh2)(
      "pointConnect3ofManh2", pointConnect3ofManh2)("pointConnect4ofManh2", pointConnect4ofManh2)(
      "pointConnect1ofManh3", pointConnect1ofManh3)("pointConnect2ofManh3", pointConnect2ofManh3)(
      "pointConnect4ofManh3", pointConnect4ofManh3)("pointConnect2ofManh4", pointConnect2ofManh4)(
      "pointConnect3ofManh4", pointConnect3ofManh4);
}

void GameController_Lv39::Awake() {
  PC_tap.Reset(level_script::ComponentOf<Tap>(PC));
  DongGiayVun_tap.Reset(level_script::ComponentOf<Tap>(DongGiayVun));
  CaiCongTay_tap.Reset(level_script::ComponentOf<Tap>(CaiCongTay));
  Manh1_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh1));
  Manh2_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh2));
  Manh3_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh3));
  Manh4_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh4));

  // The snaps in the order they are tried.
  const int m1 = jigsaw_.AddPiece(Manh1), m2 = jigsaw_.AddPiece(Manh2), m3 = jigsaw_.AddPiece(Manh3),
            m4 = jigsaw_.AddPiece(Manh4);
  // Each fit pairs a piece with a marker belonging to another piece, and each pairing is listed
  // both ways: Manh2 at a point of Manh1, then Manh1 at a point of Manh2. Manh1 and Manh4 have no
  // fit with each other, so they are linked only through Manh2 and Manh3.
  jigsaw_.AddFit(m2, pointConnect2ofManh1);
  jigsaw_.AddFit(m3, pointConnect3ofManh1);
  jigsaw_.AddFit(m1, pointConnect1ofManh2);
  jigsaw_.AddFit(m3, pointConnect3ofManh2);
  jigsaw_.AddFit(m4, pointConnect4ofManh2);
  jigsaw_.AddFit(m1, pointConnect1ofManh3);
  jigsaw_.AddFit(m2, pointConnect2ofManh3);
  jigsaw_.AddFit(m4, pointConnect4ofManh3);
  jigsaw_.AddFit(m2, pointConnect2ofManh4);
  jigsaw_.AddFit(m3, pointConnect3ofManh4);

  popUp_.panel = PopUp;
  popUp_.own = {Manh1, Manh2, Manh3, Manh4};
  popUp_.behind = {DongGiayVun, PC, CaiCongTay};
}

void GameController_Lv39::Start() {
  LevelScript::Start();
  level_ = hint_offer::LevelOf(*this);
}

void GameController_Lv39::Update() {
  if (!level_script::Found({{"PopUp", PopUp}, {"DongGiayVun", DongGiayVun}, PC_tap, DongGiayVun_tap, CaiCongTay_tap}))
    return;
  if (PC_tap->IsTap()) {
    // The tap is used up here, so that one press flips the screen once and not again on the next
    // frame.
    PC_tap->SetIsTap(false);
    onScreen = !onScreen;
    if (Screen) Screen->SetActive(onScreen);
  }
  if (DongGiayVun_tap->IsTap()) {
    DongGiayVun_tap->SetIsTap(false);
    MoPopUp();
  }
  if (moPopUp) {
    if (enableClosePopUp && popUp_.PressedOutside(GetEngine())) ClosePopUp();
    // Snapping comes before the check, so a piece that falls into place this frame already counts.
    MatchPopUp();
    CheckPopUp();
    // Asked again because the pop-up may have closed a few lines up, by a press outside or by a
    // fade with nothing to wait for. In that case control drops to the steps below in the same
    // frame.
    if (moPopUp) {
      if (CaiCongTay_tap->IsTap()) PassOnce(CaiCongTay.Get());
      return;
    }
  }
  // Reached only with the pop-up closed. A player who closes it early gets false here and can open
  // it again; CongTayIsShow keeps the animation from restarting every frame afterwards.
  if (CheckPopUp() && level_script::FirstTime(CongTayIsShow)) {
    eng::Ref<GameController_Lv39> self(this);
    level_script::PlayThen(PoliceAnim.Get(), "After", [self] {
      if (self && self->CaiCongTay) self->CaiCongTay->SetActive(true);
    });
  }
  if (CaiCongTay_tap->IsTap()) PassOnce(CaiCongTay.Get());
}

void GameController_Lv39::MoPopUp() {
  popUp_.Open();
  moPopUp = true;
  // From here on the hint shows how the pieces go together.
  if (level_script::FirstTime(puzzleHintOffered)) hint_offer::OfferAgain(level_, HintType::MoveWithFourPoints);
}

void GameController_Lv39::ClosePopUp() {
  popUp_.Close();
  moPopUp = false;
}

bool GameController_Lv39::CheckPopUp() {
  const bool whole = jigsaw_.CheckPopUp();
  // The result stays true on every later call, while fading_ lets the fade start just once.
  if (whole && level_script::FirstTime(fading_)) FadePopUp();
  return whole;
}

void GameController_Lv39::FadePopUp() {
  // From here a press outside no longer closes the pop-up and the pieces can't be dragged, so the
  // fade runs undisturbed to its own ending.
  enableClosePopUp = false;
  jigsaw_.SetDragsEnabled(false);
  eng::Tweens& tweens = GetEngine().GetTweens();
  if (Bg_PopUP && !Bg_PopUP->Children().empty())
    if (auto* group = Bg_PopUP->Children().front()->GetComponent<eng::CanvasGroup>()) group->FadeTo(0, kFadeTime);
  eng::Ref<GameController_Lv39> self(this);
  auto closed = [self] {
    if (!self) return;
    self->ClosePopUp();
    level_script::SetColliders(self->DongGiayVun.Get(), false);  // the heap is done with
  };
  // These three fade without a callback. Manh4 below has the same fade time and carries the
  // closing step for all four; if it has no Renderable, the pop-up closes at once.
  for (const eng::Ref<eng::GameObject>& piece : {Manh1, Manh2, Manh3}) {
    if (auto* r = level_script::ComponentOf<eng::Renderable>(piece)) tweens.Tint(r, HideAlpha, kFadeTime);
  }
  if (auto* last = level_script::ComponentOf<eng::Renderable>(Manh4))
    tweens.Tint(last, HideAlpha, kFadeTime).OnComplete(closed);
  else
    closed();
}

}  // namespace game
