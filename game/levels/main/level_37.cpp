/*
 * Runs three independent searches from Update: the spray over the body, the globe with its bottle,
 * and the book's lock with its photo. Timed steps run in tween and animation callbacks, which set
 * the ready flags and switch colliders on when a target may be tapped. The lock shares this state:
 * while moPopUp is set the callbacks leave the colliders off, and ClosePopUp switches on those
 * whose ready flag was set meanwhile. CheckWinLevel comes last in each frame, turns taps into
 * finds and ends the level after the third.
 */
#include "game/levels/main/level_37.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv37);

namespace {
eng::Renderable* RendererOf(const eng::Ref<eng::GameObject>& object) {
  return level_script::ComponentOf<eng::Renderable>(object);
}
}  // namespace

void GameController_Lv37::Reflect(eng::Fields& f) {
  // The base's single goal and found effect are not used: this level has three of each.
  f("CaiDuong", CaiDuong)("NapDong", NapDong)("NapMo", NapMo)("LoXit", LoXit)("LoXitAnim", LoXitAnim)("CaiXac", CaiXac)(
      "VetChan", VetChan)("QuaCau", QuaCau)("QuaCauAnim", QuaCauAnim)("LoThuocDoc", LoThuocDoc)("Book", Book)(
      "AnhCuoi", AnhCuoi)("DisplayColor", DisplayColor)("HideColor", HideColor)("target_img_1", target_img_1)(
      "target_img_2", target_img_2)("target_img_3", target_img_3)("e_get_1", e_get_1)("e_get_2", e_get_2)(
      "e_get_3", e_get_3)("Pop_Up", Pop_Up)("Canvas_BG_PopUp", Canvas_BG_PopUp)("OKhoa", OKhoa)("QuyenSach", QuyenSach)(
      "Khoas", Khoas);
}

void GameController_Lv37::Awake() {
  CaiDuong_tap.Reset(level_script::ComponentOf<Tap>(CaiDuong));
  Book_tap.Reset(level_script::ComponentOf<Tap>(Book));
  QuaCau_tap.Reset(level_script::ComponentOf<Tap>(QuaCau));
  VetChan_tap.Reset(level_script::ComponentOf<Tap>(VetChan));
  LoThuocDoc_tap.Reset(level_script::ComponentOf<Tap>(LoThuocDoc));
  AnhCuoi_tap.Reset(level_script::ComponentOf<Tap>(AnhCuoi));
  LoThuocDoc_Anim.Reset(level_script::ComponentOf<eng::Animator>(LoThuocDoc));
  // The bottle takes no touches until StopLoThuocAnim has marked it ready.
  level_script::SetColliders(LoThuocDoc.Get(), false);

  // The padlock, its dials and what the opened book shows are the lock's own: a touch on the
  // photo must reach it, not close the lock under it.
  popUp_.panel = Pop_Up;
  popUp_.own = {OKhoa, AnhCuoi, QuyenSach};
  for (const Khoa& khoa : Khoas) popUp_.own.push_back(khoa.OKhoa);
  // The footprints and the poison bottle are left out of this list because their touches depend on
  // the ready flags; DisableColliderWhenOpenPopUp and EnableColliderWhenClosePopUp handle them.
  popUp_.behind = {QuaCau, Book, CaiDuong, LoXit};
}

void GameController_Lv37::Start() {
  // Each marker starts at the place for position 0, which matches the default indx; a dial without
  // a marker or without points is passed over.
  for (Khoa& khoa : Khoas)
    if (khoa.circleKhoa && !khoa.Points.empty() && khoa.Points[0])
      khoa.circleKhoa->GetTransform().SetPosition(khoa.Points[0]->GetTransform().Position());
  if (TargetController* targets = TargetController::Instance())
    targets->ChangeObjectToFind_3(target_img_1, target_img_2, target_img_3);
  level.Reset(hint_offer::LevelOf(*this));
}

void GameController_Lv37::Update() {
  // The six taps are listed because the methods called below read them without testing them.
  if (!level_script::Found({{"Pop_Up", Pop_Up}, {"CaiXac", CaiXac}, {"LoXit", LoXit}, CaiDuong_tap, Book_tap,
                            QuaCau_tap, VetChan_tap, LoThuocDoc_tap, AnhCuoi_tap}))
    return;
  UpdateHint();
  MoDuong();
  if (Book_tap->IsTap()) MoPopUp();
  if (QuaCau_tap->IsTap()) QuayQuaCau();
  if (moPopUp) {
    if (!disableClosePopUp && popUp_.PressedOutside(GetEngine())) ClosePopUp();
    // Dials are read only while the lock is open, and before the code is checked, so the tap that
    // completes the code unlocks in the same frame.
    for (Khoa& khoa : Khoas) MoKhoa(khoa);
    CheckIsUnLock();
  }
  CheckWinLevel();
}

// Footprints first gives hint1, and the poison bottle after them gives hint2, which points at the
// book. If the bottle comes first, hint1 is passed over and hint2 comes as soon as the footprints
// are found. The photo found before the footprints gives hint3. The poison bottle alone gives
// none.
void GameController_Lv37::UpdateHint() {
  if (!level) return;
  if (vetChanIsFound && !loThuocDocIsFound && level_script::FirstTime(hint1)) hint_offer::OfferAgain(level.Get(), HintType::Tap);
  if (loThuocDocIsFound && vetChanIsFound && !anhCuoiIsFound && level_script::FirstTime(hint2)) {
    level->DiemTap = Book;
    hint_offer::OfferAgain(level.Get(), HintType::Tap);
  }
  if (anhCuoiIsFound && !vetChanIsFound && level_script::FirstTime(hint3))
    hint_offer::OfferAgain(level.Get(), HintType::TapAndDrag);
}

void GameController_Lv37::MoDuong() {
  if (CaiDuong_tap->IsTap() && level_script::FirstTime(daMoDuong)) {
    LoXit->SetActive(true);
    if (NapMo) NapMo->SetActive(true);
    if (NapDong) NapDong->SetActive(false);
    level_script::SetColliders(CaiDuong.Get(), false);
    CaiDuong_tap->SetIsTap(false);
  }
  // An inactive spray bottle does not count, however near the body it lies. FirstTime comes last,
  // so the flag is set only when the spraying starts; it does not mean that the footprints can be
  // seen yet, which is what vetChanReady tells.
  if (!vetChanIsShowed && LoXit->ActiveSelf() && TargetController::CheckDistance(LoXit.Get(), CaiXac.Get(), kSprayReach) &&
      level_script::FirstTime(vetChanIsShowed))
    Spray();
}

// Two puffs of the spray over the body, then the footprints fade in and only then take a tap.
void GameController_Lv37::Spray() {
  if (VetChan) VetChan->SetActive(true);
  LoXit->SetActive(false);
  eng::Ref<GameController_Lv37> self(this);
  // The steps are written last first, because each callback must exist before the one that
  // captures it. They run as first puff, second puff, footprints, then ready after the 2 s fade,
  // or at once if the footprints have no drawing.
  auto footprints = [self] {
    if (!self) return;
    if (self->LoXitAnim) self->LoXitAnim->Object().SetActive(false);
    auto ready = [self] {
      if (!self) return;
      // The flag is set even when the lock is open. The colliders then stay off, and ClosePopUp
      // switches them on.
      self->vetChanReady = true;
      if (!self->moPopUp) level_script::SetColliders(self->VetChan.Get(), true);
    };
    if (eng::Renderable* r = RendererOf(self->VetChan))
      self->GetEngine().GetTweens().Tint(r, self->DisplayColor, kFadeTime).OnComplete(ready);
    else
      ready();
  };
  if (LoXitAnim) LoXitAnim->Object().SetActive(true);
  level_script::PlayThen(LoXitAnim.Get(), "After", [self, footprints] {
    if (self) level_script::PlayThen(self->LoXitAnim.Get(), "After", footprints);
  });
}

void GameController_Lv37::MoPopUp() {
  // The tap is cleared here, or Update would take it as a fresh one and open the lock again after
  // it was closed.
  Book_tap->SetIsTap(false);
  popUp_.Open();
  moPopUp = true;
  DisableColliderWhenOpenPopUp();
}

void GameController_Lv37::ClosePopUp() {
  popUp_.Close();
  moPopUp = false;
  EnableColliderWhenClosePopUp();
}

void GameController_Lv37::DisableColliderWhenOpenPopUp() {
  level_script::SetColliders(VetChan.Get(), false);
  level_script::SetColliders(LoThuocDoc.Get(), false);
}

// The container (opened or not) and the spray bottle take touches again at once; the footprints
// and the poison bottle only once they are ready.
void GameController_Lv37::EnableColliderWhenClosePopUp() {
  if (vetChanReady) level_script::SetColliders(VetChan.Get(), true);
  if (loThuocDocReady) level_script::SetColliders(LoThuocDoc.Get(), true);
}

void GameController_Lv37::QuayQuaCau() {
  QuaCau_tap->SetIsTap(false);
  QuaCau_tap->SetEnabled(false);  // the globe spins once
  if (LoThuocDoc) LoThuocDoc->SetActive(true);
  if (QuaCauAnim) QuaCauAnim->Play("RotateAnim");
  eng::Ref<GameController_Lv37> self(this);
  eng::Tweens& tweens = GetEngine().GetTweens();
  // These two tweens change nothing and serve as timers. The bottle is ready after 1.35 s, 0.65 s
  // before the globe goes back to its idle animation at 2 s.
  tweens.Value(0.f, 1.f, kGlobeSpin, [](float) {}, this).OnComplete([self] {
    if (self) self->StopRotateAnim();
  });
  tweens.Value(0.f, 1.f, kBottleOut, [](float) {}, this).OnComplete([self] {
    if (self) self->StopLoThuocAnim();
  });
}

void GameController_Lv37::StopRotateAnim() {
  if (QuaCauAnim) QuaCauAnim->Play("Idle");
}

void GameController_Lv37::StopLoThuocAnim() {
  // With its animator off, the bottle is no longer moved and stays where the animation has brought
  // it.
  if (LoThuocDoc_Anim) LoThuocDoc_Anim->SetEnabled(false);
  loThuocDocReady = true;
  if (!moPopUp) level_script::SetColliders(LoThuocDoc.Get(), true);
}

void GameController_Lv37::MoKhoa(Khoa& khoa) {
  Tap* tap = level_script::ComponentOf<Tap>(khoa.OKhoa);
  if (!tap || !tap->IsTap()) return;
  tap->SetIsTap(false);
  // The dial turns one way and wraps round: from 2 to 3, then (3 + 1) % 4 = 0. The position
  // advances even when the marker has no point to move to, so the code check does not depend on
  // the markers.
  khoa.indx = (khoa.indx + 1) % kPositions;
  const std::size_t at = static_cast<std::size_t>(khoa.indx);
  if (khoa.circleKhoa && at < khoa.Points.size() && khoa.Points[at])
    khoa.circleKhoa->GetTransform().SetPosition(khoa.Points[at]->GetTransform().Position());
}

void GameController_Lv37::CheckIsUnLock() {
  // The size check keeps the loop below within Khoas; dials beyond the fourth play no part in the
  // code. From all zeros, the code 3, 1, 2, 3 takes 3 + 1 + 2 + 3 = 9 taps.
  if (isUnlocked || Khoas.size() < 4) return;
  for (std::size_t i = 0; i < 4; ++i)
    if (Khoas[i].indx != kCode[i]) return;
  isUnlocked = true;
  // A press outside would close the lock in the middle of the fades, so closing is barred until
  // the book has opened. The dials lose their colliders too, so no further touch reaches them.
  disableClosePopUp = true;
  DisableColliderOKhoa();
  FadeCircle();
}

void GameController_Lv37::DisableColliderOKhoa() {
  level_script::SetColliders(OKhoa.Get(), false);
  for (const Khoa& khoa : Khoas) level_script::SetColliders(khoa.OKhoa.Get(), false);
}

// The markers and the padlock fade out, then the book opens on the photo; only when the book has
// faded in may the lock be dismissed, and the photo be tapped.
void GameController_Lv37::FadeCircle() {
  eng::Tweens& tweens = GetEngine().GetTweens();
  for (const Khoa& khoa : Khoas)
    if (eng::Renderable* r = RendererOf(khoa.circleKhoa)) tweens.Tint(r, HideColor, kFadeTime);
  eng::Ref<GameController_Lv37> self(this);
  auto bookOpen = [self] {
    if (!self) return;
    self->disableClosePopUp = false;
    level_script::SetColliders(self->AnhCuoi.Get(), true);
  };
  // The padlock takes 2 s to fade out and the book 2 s to fade in, so the lock can be dismissed
  // about 4 s after the code is set. A missing drawing cuts its fade out, but the next step still
  // runs.
  auto openTheBook = [self, bookOpen] {
    if (!self) return;
    if (self->OKhoa) self->OKhoa->SetActive(false);
    if (self->QuyenSach) self->QuyenSach->SetActive(true);
    eng::Tweens& t = self->GetEngine().GetTweens();
    // Photo and book fade in side by side, and only the end of the book's fade calls bookOpen.
    if (eng::Renderable* photo = RendererOf(self->AnhCuoi)) t.Tint(photo, self->DisplayColor, kFadeTime);
    if (eng::Renderable* book = RendererOf(self->QuyenSach))
      t.Tint(book, self->DisplayColor, kFadeTime).OnComplete(bookOpen);
    else
      bookOpen();
  };
  if (eng::Renderable* lock = RendererOf(OKhoa))
    tweens.Tint(lock, HideColor, kFadeTime).OnComplete(openTheBook);
  else
    openTheBook();
}

void GameController_Lv37::CheckWinLevel() {
  TargetController* targets = TargetController::Instance();
  // Leaving before any FirstTime call keeps the found flags unset, so a tap that is still set can
  // count once there is a controller.
  if (!targets) return;
  if (VetChan_tap->IsTap() && level_script::FirstTime(vetChanIsFound)) targets->FoundTarget1(VetChan.Get(), e_get_1.Get());
  if (LoThuocDoc_tap->IsTap() && level_script::FirstTime(loThuocDocIsFound))
    targets->FoundTarget2(LoThuocDoc.Get(), e_get_2.Get());
  if (AnhCuoi_tap->IsTap() && level_script::FirstTime(anhCuoiIsFound)) {
    // Out of the lock's layer, into the scene's, and to its goal before the lock closes round it.
    AnhCuoi->SetLayer(0);
    if (eng::Renderable* r = RendererOf(AnhCuoi)) r->sortingLayer = 0;
    targets->FoundTarget3(AnhCuoi.Get(), e_get_3.Get());
    ClosePopUp();
  }
  if (vetChanIsFound && loThuocDocIsFound && anhCuoiIsFound && level_script::FirstTime(isWin)) targets->FinishLevel_3();
}

}  // namespace game

// Reads one dial from JSON. Anything but an object, or a key outside the four known ones, throws a
// FieldError, so a misspelt key is reported and not silently dropped.
void eng::FieldCodec<game::Khoa>::Read(const Json& j, game::Khoa& khoa, BindContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a dial {\"OKhoa\", \"circleKhoa\", \"indx\", \"Points\"}, found " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "OKhoa" && it.key() != "circleKhoa" && it.key() != "indx" && it.key() != "Points")
      throw FieldError("dial key \"" + it.key() + "\" is unknown");
  // Each key is optional, and a missing one leaves the member as it was: a new dial without indx
  // stays at 0.
  if (j.contains("OKhoa")) FieldCodec<Ref<GameObject>>::Read(j["OKhoa"], khoa.OKhoa, ctx);
  if (j.contains("circleKhoa")) FieldCodec<Ref<GameObject>>::Read(j["circleKhoa"], khoa.circleKhoa, ctx);
  if (j.contains("indx")) FieldCodec<int>::Read(j["indx"], khoa.indx, ctx);
  if (j.contains("Points")) FieldCodec<std::vector<Ref<GameObject>>>::Read(j["Points"], khoa.Points, ctx);
}
