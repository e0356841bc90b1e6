/*
 * Plays two independent chains side by side: pouring and mixing colours until a green tube can be
 * tapped, and opening cupboards for a key and a syringe until the zombie's breath can be tapped.
 * Update advances both each frame, while tween and animation callbacks finish the steps that take
 * time. The mix lives in step, Mau1 and Mau2, and dangDoDungDich holds back further pours, the
 * shake and new hints while a tube is pouring. The hint is worked out afresh from this state, and
 * the level ends once both finds are made.
 */
#include "game/levels/main/level_49.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv49);

namespace {
eng::Renderable* RendererOf(const eng::Ref<eng::GameObject>& object) {
  return level_script::ComponentOf<eng::Renderable>(object);
}

void TintOf(eng::Engine& engine, const eng::Ref<eng::GameObject>& object, eng::Color to, float seconds) {
  if (eng::Renderable* r = RendererOf(object)) engine.GetTweens().Tint(r, to, seconds);
}

// Both halves are set on every call, so the closed and the opened picture are not left showing
// together.
void ShowOnly(bool open, const eng::Ref<eng::GameObject>& closed, const eng::Ref<eng::GameObject>& opened) {
  if (closed) closed->SetActive(!open);
  if (opened) opened->SetActive(open);
}

// The hint steps, in the order the level is played.
enum HintStepNo {
  // Numbering starts at 1, so the initial 0 of offeredHint_ matches no step.
  kPourFirst = 1, kPourYellow, kPourBlue, kShakeIt, kRestart, kTapGreen, kKeyToPadlock, kSyringeToZombie, kNothingLeft
};
}  // namespace

void GameController_Lv49::Reflect(eng::Fields& f) {
  // Two goals and two found effects of its own: the base's single ones are not used.
  f("ZombieAnim", ZombieAnim)("PointOfZombie", PointOfZombie)("HoiTho", HoiTho)("MuiTiemDangTiem", MuiTiemDangTiem)(
      "TuTren", TuTren)("TuTrenDong", TuTrenDong)("TuTrenMo", TuTrenMo)("TuDuoi", TuDuoi)("TuDuoiDong", TuDuoiDong)(
      "TuDuoiMo", TuDuoiMo)("ChiaKhoa", ChiaKhoa)("TuKhoa", TuKhoa)("TuKhoaDong", TuKhoaDong)("TuKhoaMo", TuKhoaMo)(
      "MuiTiem", MuiTiem)("XichKhoa", XichKhoa)("OKhoaDong", OKhoaDong)("OKhoaMo", OKhoaMo)("HideAlpha", HideAlpha)(
      "target_img_1", target_img_1)("target_img_2", target_img_2)("e_get_1", e_get_1)("e_get_2", e_get_2)(
      "OngMauXanh", OngMauXanh)("OngMauDo", OngMauDo)("OngMauVang", OngMauVang)("DdMauXanh", DdMauXanh)(
      "DdMauDo", DdMauDo)("DdMauVang", DdMauVang)("MauXanh", MauXanh)("MauDo", MauDo)("MauVang", MauVang)(
      "OngRong", OngRong)("Mau_1", Mau_1)("Mau_2", Mau_2)("MauKetHop", MauKetHop)("MauXanhLa", MauXanhLa)(
      "MauCam", MauCam)("MauTim", MauTim)("Point", Point)("PointRestart", PointRestart)(
      "PointOfPadlock", PointOfPadlock);
}

void GameController_Lv49::Awake() {
  TuTren_tap.Reset(level_script::ComponentOf<Tap>(TuTren));
  TuDuoi_tap.Reset(level_script::ComponentOf<Tap>(TuDuoi));
  TuKhoa_tap.Reset(level_script::ComponentOf<Tap>(TuKhoa));
  OngRong_tap.Reset(level_script::ComponentOf<Tap>(OngRong));
  HoiTho_tap.Reset(level_script::ComponentOf<Tap>(HoiTho));
  ChiaKhoa_dr.Reset(level_script::ComponentOf<Drags>(ChiaKhoa));
  MuiTiem_dr.Reset(level_script::ComponentOf<Drags>(MuiTiem));
  level_script::SetEnabled(false, OngRong_tap);
  // The rack places are read here, before any tube has been dragged, because each pour ends by
  // putting its tube back on them.
  if (OngMauXanh) Original1 = OngMauXanh->GetTransform().Position();
  if (OngMauDo) Original2 = OngMauDo->GetTransform().Position();
  if (OngMauVang) Original3 = OngMauVang->GetTransform().Position();
}

void GameController_Lv49::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target_img_1, target_img_2);
  // The chained cupboard ignores taps until MoOKhoa turns this back on. HintStep also reads this
  // state to tell whether the chain is gone.
  level_script::SetEnabled(false, TuKhoa_tap);
  level.Reset(hint_offer::LevelOf(*this));
  offeredHint_ = HintStep();  // the template's own hint is the first pour
}

void GameController_Lv49::Update() {
  // The methods called below use these references without testing them, so nothing, not even the
  // hint, runs until all are there.
  if (!level_script::Found({{"OngRong", OngRong}, {"Point", Point}, {"PointOfZombie", PointOfZombie},
                            {"ChiaKhoa", ChiaKhoa}, {"MuiTiem", MuiTiem}, {"OKhoaDong", OKhoaDong},
                            {"MauKetHop", MauKetHop}, TuTren_tap, TuDuoi_tap, TuKhoa_tap, OngRong_tap,
                            HoiTho_tap, ChiaKhoa_dr, MuiTiem_dr}))
    return;
  UpdateHint();
  DongMoTuTren();
  DongMoTuDuoi();
  MoOKhoa();
  MoTuKhoa();
  MatchColor();
  // Once the key has been picked up, the flag stays set and the cupboard door no longer shows or
  // hides it. The syringe below follows the same rule.
  if (ChiaKhoa_dr->IsActive()) {
    ChiaKhoa_dr->SetIsActive(false);
    chiaKhoaIsShowed = true;
  }
  if (MuiTiem_dr->IsActive()) {
    MuiTiem_dr->SetIsActive(false);
    muiTiemIsShowed = true;
  }
  // ActiveSelf comes first so that a syringe still hidden in its cupboard cannot inject. FirstTime
  // sets appearHoiTho, which keeps Inject to one run and stops MoTuKhoa from showing the syringe
  // again.
  if (MuiTiem->ActiveSelf() && TargetController::CheckDistance(MuiTiem.Get(), PointOfZombie.Get(), kSyringeReach) &&
      level_script::FirstTime(appearHoiTho))
    Inject();
  TargetController* targets = TargetController::Instance();
  if (appearOngMauXanh) {
    OngRong_tap->SetEnabled(true);
    if (OngRong_tap->IsTap() && level_script::FirstTime(ongMauXanhIsFound) && targets)
      targets->FoundTarget1(OngRong.Get(), e_get_1.Get());
  }
  if (appearHoiTho) {
    HoiTho_tap->SetEnabled(true);
    if (HoiTho_tap->IsTap() && level_script::FirstTime(hoiThoIsFound) && targets)
      targets->FoundTarget2(HoiTho.Get(), e_get_2.Get());
  }
  if (ongMauXanhIsFound && hoiThoIsFound && level_script::FirstTime(isWin) && targets) targets->FinishLevel_2();
}

// -- The hint ------------------------------------------------------------------------------------

bool GameController_Lv49::RightPair() const {
  return (Mau1 == kBlue && Mau2 == kYellow) || (Mau1 == kYellow && Mau2 == kBlue);
}

// Red poured first is wrong at once, as green needs only blue and yellow. Blue first stays open
// until step 3: then yellow makes RightPair true, while red makes the mix wrong.
bool GameController_Lv49::WrongMix() const { return Mau1 == kRed || (step == 3 && !RightPair()); }

int GameController_Lv49::HintStep() const {
  if (!ongMauXanhIsFound) {
    if (WrongMix()) return kRestart;
    if (step == 1) return kPourFirst;
    // Red has been turned away by WrongMix, so the first colour is blue or yellow and the hint
    // asks for the other one.
    if (step == 2) return Mau1 == kBlue ? kPourYellow : kPourBlue;
    return appearOngMauXanh ? kTapGreen : kShakeIt;
  }
  if (hoiThoIsFound) return kNothingLeft;
  // Each step's hint comes once that step can be done: the syringe's once the chain has faded
  // and the cupboard opens. The breath, there to be seen, has none of its own.
  if (appearHoiTho) return kSyringeToZombie;
  return TuKhoa_tap && TuKhoa_tap->Enabled() ? kSyringeToZombie : kKeyToPadlock;
}

// The caller must have checked level, since the helpers below write to it directly. Each gesture
// has its own anchor fields, and they are set before the hint is offered.
void GameController_Lv49::OfferHintFor(int hintStep) {
  SingleLevelController* hint = level.Get();
  auto drag = [hint](const eng::Ref<eng::GameObject>& from, const eng::Ref<eng::GameObject>& to) {
    hint->DiemDau = from;
    hint->DiemDich = to;
    hint_offer::OfferAgain(hint, HintType::MoveWithTwoPoints);
  };
  auto tap = [hint](const eng::Ref<eng::GameObject>& at) {
    hint->DiemTap = at;
    hint_offer::OfferAgain(hint, HintType::Tap);
  };
  auto tapAndDrag = [hint](const eng::Ref<eng::GameObject>& tapped, const eng::Ref<eng::GameObject>& to) {
    hint->DiemTapDau = tapped;
    hint->DiemDragDich = to;
    hint_offer::OfferAgain(hint, HintType::TapAndDrag);
  };
  switch (hintStep) {
    case kPourFirst: drag(OngMauXanh, OngRong); break;
    case kPourYellow: drag(OngMauVang, OngRong); break;
    // This is the same drag as kPourFirst, but under its own number, so UpdateHint sees a change
    // and offers it again when yellow was poured first.
    case kPourBlue: drag(OngMauXanh, OngRong); break;
    case kShakeIt: hint_offer::OfferAgain(hint, HintType::Icon_Shake); break;
    case kRestart: tap(PointRestart); break;
    case kTapGreen: tap(OngRong); break;
    case kKeyToPadlock: tapAndDrag(TuDuoi, PointOfPadlock ? PointOfPadlock : OKhoaDong); break;
    case kSyringeToZombie: tapAndDrag(TuKhoa, PointOfZombie); break;
    default: break;
  }
}

void GameController_Lv49::UpdateHint() {
  if (!level) return;
  // Once the green tube is found the hint turns to the cupboards, as the level has always done.
  if (ongMauXanhIsFound) hint1 = true;
  if (dangDoDungDich) return;  // the next pour's hint waits for this pour to end
  const int now = HintStep();
  // A hint is offered only when the step changes, not every frame. When nothing is left, the last
  // hint stays as it was.
  if (now == offeredHint_ || now == kNothingLeft) return;
  offeredHint_ = now;
  OfferHintFor(now);
}

// -- The cupboards -------------------------------------------------------------------------------

void GameController_Lv49::DongMoTuTren() {
  if (!TuTren_tap->IsTap()) return;
  // The tap is used up here; left set, it would flip the doors again on the next frame.
  TuTren_tap->SetIsTap(false);
  moTuTren = !moTuTren;
  ShowOnly(moTuTren, TuTrenDong, TuTrenMo);
}

void GameController_Lv49::DongMoTuDuoi() {
  if (!TuDuoi_tap->IsTap()) return;
  TuDuoi_tap->SetIsTap(false);
  moTuDuoi = !moTuDuoi;
  ShowOnly(moTuDuoi, TuDuoiDong, TuDuoiMo);
  // Until it is carried off or used, the key appears and disappears with the open door.
  if (!chiaKhoaIsShowed && !OKhoaDuocMo) ChiaKhoa->SetActive(moTuDuoi);
}

void GameController_Lv49::MoOKhoa() {
  if (OKhoaDuocMo || !ChiaKhoa->ActiveSelf() || !OKhoaDong->ActiveSelf() ||
      !TargetController::CheckDistance(ChiaKhoa.Get(), OKhoaDong.Get(), kKeyReach))
    return;
  // Set before the fades begin, so the key works once and DongMoTuDuoi does not bring it back.
  OKhoaDuocMo = true;
  OKhoaDong->SetActive(false);
  ChiaKhoa->SetActive(false);
  if (OKhoaMo) OKhoaMo->SetActive(true);
  eng::Ref<GameController_Lv49> self(this);
  auto openable = [self] {
    if (self) self->TuKhoa_tap->SetEnabled(true);
  };
  // The cupboard can be tapped only after the chain's 2 s fade, or at once if the chain has no
  // renderer. The open padlock fades separately over 3 s and holds nothing up.
  if (eng::Renderable* chain = RendererOf(XichKhoa))
    GetEngine().GetTweens().Tint(chain, HideAlpha, kChainFade).OnComplete(openable);
  else
    openable();
  TintOf(GetEngine(), OKhoaMo, HideAlpha, kPadlockFade);
}

void GameController_Lv49::MoTuKhoa() {
  if (!TuKhoa_tap->IsTap()) return;
  TuKhoa_tap->SetIsTap(false);
  moTuKhoa = !moTuKhoa;
  ShowOnly(moTuKhoa, TuKhoaDong, TuKhoaMo);
  if (!muiTiemIsShowed && !appearHoiTho) MuiTiem->SetActive(moTuKhoa);
}

// -- The zombie ----------------------------------------------------------------------------------

void GameController_Lv49::Inject() {
  MuiTiem->SetActive(false);
  eng::Ref<GameController_Lv49> self(this);
  auto breathe = [self] {
    if (!self) return;
    if (self->MuiTiemDangTiem) self->MuiTiemDangTiem->SetActive(false);
    level_script::PlayThen(self->ZombieAnim.Get(), "After1", [self] {
      if (!self) return;
      if (self->HoiTho) self->HoiTho->SetActive(true);
      if (self->ZombieAnim) self->ZombieAnim->PlayAnim("After2", true);
    });
  };
  if (MuiTiemDangTiem) MuiTiemDangTiem->SetActive(true);
  if (eng::Renderable* r = RendererOf(MuiTiemDangTiem))
    GetEngine().GetTweens().Tint(r, HideAlpha, kInjectFade).OnComplete(breathe);
  else
    breathe();
}

// -- The colours ---------------------------------------------------------------------------------

GameController_Lv49::Tube GameController_Lv49::TubeAt(int i) const {
  // The index follows the order of trying, not the numbering of the rack places: 0 is red with
  // Original2, 1 is blue with Original1. The name points at a static string, so it stays valid in
  // the returned copy.
  switch (i) {
    case 0: return {OngMauDo, DdMauDo, &kRed, MauDo, Original2, 1.0f};
    case 1: return {OngMauXanh, DdMauXanh, &kBlue, MauXanh, Original1, 1.0f};
    default: return {OngMauVang, DdMauVang, &kYellow, MauVang, Original3, 1.3f};
  }
}

// A tube pours only while it is being dragged, so one merely resting near the empty tube does not
// count, nor does one without a DragItem.
bool GameController_Lv49::Holds(const Tube& t) const {
  DragItem* drag = level_script::ComponentOf<DragItem>(t.tube);
  return drag && drag->IsDrag() && TargetController::CheckDistance(t.tube.Get(), OngRong.Get(), kPourReach);
}

void GameController_Lv49::Pour(const Tube& t, const eng::Ref<eng::GameObject>& into, float fade) {
  DoDungDich(t.tube, t.start);
  TintOf(GetEngine(), into, t.colour, 1.0f);
  TintOf(GetEngine(), t.liquid, HideAlpha, fade);
}

void GameController_Lv49::MatchColor() {
  if (step == 1) {
    // The test of step in the loop stops it after one pour, even if two tubes are within reach in
    // the same frame.
    for (int i = 0; i < 3 && step == 1; ++i) {
      const Tube t = TubeAt(i);
      if (!Holds(t)) continue;
      ++step;
      Mau1 = *t.name;
      Pour(t, Mau_1, t.firstFade);
    }
  }
  if (step == 2) {
    for (int i = 0; i < 3 && step == 2; ++i) {
      const Tube t = TubeAt(i);
      // The first pour falls through to this block in the same frame, and dangDoDungDich, just set
      // by Pour, keeps a second tube from following at once. Comparing with Mau1 rules out pouring
      // the same colour twice.
      if (*t.name == Mau1 || dangDoDungDich || !Holds(t)) continue;
      ++step;
      Mau2 = *t.name;
      Pour(t, Mau_2, 1.0f);
    }
  }
  if (step == 3 && !dangDoDungDich) {
    const eng::Input& input = GetEngine().GetInput();
    // Acceleration is measured in g and reads about 1 at rest, so it takes more than twice that to
    // mix; the secondary mouse button does the same. The step stays at 3, so another shake repeats
    // the same mix.
    if (input.Acceleration().Length() > kShake || input.GetMouseButtonDown(eng::Input::kSecondaryButton)) Mix();
  }
}

// MatchColor ensures two different colours out of three, so two tests settle the result. Yellow
// then blue gives blue without red, hence green; no blue at all can only be red with yellow, hence
// orange. Only green opens the way to the tap.
void GameController_Lv49::Mix() {
  const bool red = Mau1 == kRed || Mau2 == kRed;
  const bool blue = Mau1 == kBlue || Mau2 == kBlue;
  if (blue && red) {
    TintOf(GetEngine(), MauKetHop, MauTim, 1.0f);
  } else if (blue) {
    TintOf(GetEngine(), MauKetHop, MauXanhLa, 1.0f);
    appearOngMauXanh = true;
  } else {
    TintOf(GetEngine(), MauKetHop, MauCam, 1.0f);
  }
}

// Takes the tube out of the player's hands, moves it to Point, tilts it to -65 degrees in 1 s and
// rights it in another, then returns it to startPosition. The flag is lowered last, so the next
// pour, the mixing and the next hint wait the full 2 s.
void GameController_Lv49::DoDungDich(const eng::Ref<eng::GameObject>& tube, eng::Vec3 startPosition) {
  dangDoDungDich = true;
  DragItem* drag = level_script::ComponentOf<DragItem>(tube);
  if (drag) {
    drag->SetDisableReset(true);
    drag->SetEnableDrag(false);
    drag->SetEnabled(false);
  }
  level_script::SetColliders(tube.Get(), false);
  tube->GetTransform().SetPosition(Point->GetTransform().Position());
  eng::Ref<GameController_Lv49> self(this);
  // The parameter refers to a field of MatchColor's local Tube, which is gone when the tween ends,
  // so the callbacks need a copy of their own.
  eng::Ref<eng::GameObject> poured = tube;
  eng::Tweens& tweens = GetEngine().GetTweens();
  tweens.Rotate(tube.Get(), kPourTilt, kPourHalf).OnComplete([self, poured, startPosition] {
    if (!self || !poured) return;
    self->GetEngine().GetTweens().Rotate(poured.Get(), 0, kPourHalf).OnComplete([self, poured, startPosition] {
      if (!self || !poured) return;
      if (DragItem* d = level_script::ComponentOf<DragItem>(poured)) {
        d->SetDisableReset(false);
        d->SetEnabled(true);
      }
      level_script::SetColliders(poured.Get(), true);
      poured->GetTransform().SetPosition(startPosition);
      self->dangDoDungDich = false;
    });
  });
}

}  // namespace game
