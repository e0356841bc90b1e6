/*
 * Update polls the taps and the jigsaw every frame, and the ends of the fades carry the level from
 * one stage to the next. A tap on the chest opens the card and sets moPopUp, and while that is set
 * the pieces are snapped and tested for a whole heart. The first whole result locks the card open
 * and starts its fade, whose callback closes the card and clears moPopUp, so that a following
 * Update can start Recover. Recover's own callback enables the monitor's Tap, which passes the
 * level. The flags given to FirstTime keep a repeated check from starting a fade or a hint twice.
 */
#include "game/levels/main/level_44.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/levels/framework/hint_offer.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv44);

namespace {
// Every drawing of OBJECT and under it fades to COLOUR; THEN runs when the fade ends (at once
// with nothing to fade).
void FadeAll(eng::Tweens& tweens, const eng::Ref<eng::GameObject>& object, eng::Color colour, float seconds,
             std::function<void()> then) {
  std::vector<eng::Renderable*> drawn;
  if (object) drawn = object->GetComponentsInChildren<eng::Renderable>(true);
  // Running THEN here keeps the chain going: with no sick girl to fade, Recover must still reach
  // the step that enables the monitor.
  if (drawn.empty()) {
    if (then) then();
    return;
  }
  for (std::size_t i = 0; i + 1 < drawn.size(); ++i) tweens.Tint(drawn[i], colour, seconds);
  // All the tints last equally long, so the end of one stands for the end of the fade. With three
  // drawings the loop starts 0 and 1, and this starts 2.
  eng::TweenHandle last = tweens.Tint(drawn.back(), colour, seconds);
  if (then) last.OnComplete(std::move(then));
}
}  // namespace

void GameController_Lv44::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("LongNguc", LongNguc)("PopUp", PopUp)("DienTimYeu", DienTimYeu)(
      "DienTimKhoe", DienTimKhoe)("CoGaiOmYeu", CoGaiOmYeu)("CoGaiKhoe", CoGaiKhoe)("MayDoNhipTim", MayDoNhipTim)(
      "Canvas_BG_PopUp", Canvas_BG_PopUp)("HideAlpha", HideAlpha)("DisplayAlpha", DisplayAlpha)("beepSfx", beepSfx)(
      "Manh1", Manh1)("Manh2", Manh2)("Manh3", Manh3)("pointConnect2ofManh1", pointConnect2ofManh1)(
      "pointConnect3ofManh1", pointConnect3ofManh1)("pointConnect1ofManh2", pointConnect1ofManh2)(
      "pointConnect3ofManh2", pointConnect3ofManh2)("pointConnect1ofManh3", pointConnect1ofManh3)(
      "pointConnect2ofManh3", pointConnect2ofManh3);
}

void GameController_Lv44::Awake() {
  LongNguc_tap.Reset(level_script::ComponentOf<Tap>(LongNguc));
  MayDoNhipTim_tap.Reset(level_script::ComponentOf<Tap>(MayDoNhipTim));
  Manh1_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh1));
  Manh2_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh2));
  Manh3_dr.Reset(level_script::ComponentOf<DragPopUp>(Manh3));

  // The snaps in the order they are tried.
  const int m1 = jigsaw_.AddPiece(Manh1), m2 = jigsaw_.AddPiece(Manh2), m3 = jigsaw_.AddPiece(Manh3);
  // Each pair of pieces is entered from both sides, so either one can be brought to the other:
  // three pairs make six fits.
  jigsaw_.AddFit(m2, pointConnect2ofManh1);
  jigsaw_.AddFit(m3, pointConnect3ofManh1);
  jigsaw_.AddFit(m1, pointConnect1ofManh2);
  jigsaw_.AddFit(m3, pointConnect3ofManh2);
  jigsaw_.AddFit(m1, pointConnect1ofManh3);
  jigsaw_.AddFit(m2, pointConnect2ofManh3);

  // The pieces are the card's own by their tag; only the chest lies behind it.
  popUp_.panel = PopUp;
  popUp_.ownTag = kPieceTag;
  popUp_.behind = {LongNguc};
}

void GameController_Lv44::Start() {
  LevelScript::Start();
  level.Reset(hint_offer::LevelOf(*this));
  level_script::SetEnabled(false, MayDoNhipTim_tap);
}

void GameController_Lv44::Update() {
  if (!level_script::Found({{"LongNguc", LongNguc}, {"PopUp", PopUp}, {"MayDoNhipTim", MayDoNhipTim}, LongNguc_tap,
                            MayDoNhipTim_tap}))
    return;
  if (LongNguc_tap->IsTap()) {
    // The tap is used up here; left set, it would open the card again on the next frame.
    LongNguc_tap->SetIsTap(false);
    OpenPopUp();
  }
  if (moPopUp) {
    if (enabledClosePopUp && popUp_.PressedOutside(GetEngine())) ClosePopUp();
    MatchPopUp();
    CheckPopUp();
    // Asked again because the touch test above may just have closed the card. While the card is
    // open, its fade included, Update ends here and Recover waits.
    if (moPopUp) {
      if (MayDoNhipTim_tap->IsTap()) PassOnce(MayDoNhipTim.Get());
      return;
    }
  }
  // CheckPopUp must come first: the other way round, FirstTime would use up its flag before the
  // heart is whole.
  if (CheckPopUp() && level_script::FirstTime(DiemTimKhoeIsShow)) Recover();
  if (MayDoNhipTim_tap->IsTap()) PassOnce(MayDoNhipTim.Get());
}

void GameController_Lv44::OpenPopUp() {
  popUp_.Open();
  moPopUp = true;
  // From here on the hint shows how the pieces go together.
  if (level_script::FirstTime(puzzleHintOffered)) hint_offer::OfferAgain(level.Get(), HintType::MoveWithThreePoints);
}

void GameController_Lv44::ClosePopUp() {
  popUp_.Close();
  moPopUp = false;
}

bool GameController_Lv44::CheckPopUp() {
  const bool whole = jigsaw_.CheckPopUp();
  if (!whole) return false;
  enabledClosePopUp = false;
  // Update can ask more than once, even within one frame, so the flag lets only the first whole
  // result start the fade.
  if (level_script::FirstTime(fading_)) FadePopUp();
  return true;
}

// The pieces stay put and fade with the card; when they are gone the card closes, and the chest,
// its work done, stays shut.
void GameController_Lv44::FadePopUp() {
  jigsaw_.SetDragsEnabled(false);
  eng::Tweens& tweens = GetEngine().GetTweens();
  if (Canvas_BG_PopUp)
    for (eng::CanvasGroup* group : Canvas_BG_PopUp->GetComponentsInChildren<eng::CanvasGroup>(true))
      group->FadeTo(HideAlpha.a, kPopUpFadeTime);
  FadeAll(tweens, Manh1, HideAlpha, kPopUpFadeTime, nullptr);
  FadeAll(tweens, Manh2, HideAlpha, kPopUpFadeTime, nullptr);
  eng::Ref<GameController_Lv44> self(this);
  // Only the last piece carries the callback, as all three fade for the same time. It runs about
  // two seconds later, hence the Ref that is tested before use.
  FadeAll(tweens, Manh3, HideAlpha, kPopUpFadeTime, [self] {
    if (!self) return;
    self->ClosePopUp();
    // This comes after the close, so the chest ends up shut whatever closing does to the objects
    // behind the card.
    level_script::SetColliders(self->LongNguc.Get(), false);
  });
}

// The sick girl fades out as the recovered one fades in; then the monitor beats strongly and
// takes a tap.
void GameController_Lv44::Recover() {
  eng::Tweens& tweens = GetEngine().GetTweens();
  if (CoGaiKhoe) {
    CoGaiKhoe->SetActive(true);
    FadeAll(tweens, CoGaiKhoe, DisplayAlpha, kRecoverTime, nullptr);
  }
  eng::Ref<GameController_Lv44> self(this);
  FadeAll(tweens, CoGaiOmYeu, HideAlpha, kRecoverTime, [self] {
    if (!self) return;
    if (self->DienTimKhoe) self->DienTimKhoe->SetActive(true);
    if (self->DienTimYeu) self->DienTimYeu->SetActive(false);
    level_script::SetEnabled(true, self->MayDoNhipTim_tap);
    if (SoundEffects* sfx = Sfx::Get(); sfx && !self->beepSfx.empty()) sfx->PlaySingle(self->beepSfx);
    if (self->level && level_script::FirstTime(self->monitorHintOffered)) {
      // The hint's point is set before the hint is offered, so that it shows the monitor.
      self->level->DiemTap = self->MayDoNhipTim;
      hint_offer::OfferAgain(self->level.Get(), HintType::Tap);
    }
  });
}

}  // namespace game
