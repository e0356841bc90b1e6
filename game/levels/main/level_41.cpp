/*
 * Runs a level with two separate finds, which may be made in either order. Update polls the taps
 * and drags, and small handlers turn them into flags for the doors, the briefcase, the pop-up, the
 * photo and the finds. NextStep works out from those flags what the player has still to do, and
 * UpdateHint offers a hint when that answer changes. Bringing the photo to the wife starts Slap,
 * which uncovers the second find. The level finishes once both found flags are set.
 */
#include "game/levels/main/level_41.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv41);

void GameController_Lv41::Reflect(eng::Fields& f) {
  // The base's single goal and found effect are not used: this level has two of each.
  f("WifeAnim", WifeAnim)("CaiChan", CaiChan)("ConMeo", ConMeo)("CuaTuTrai", CuaTuTrai)("CuaTuPhai", CuaTuPhai)(
      "CuaTuTraiDong", CuaTuTraiDong)("CuaTuTraiMo", CuaTuTraiMo)("CuaTuPhaiDong", CuaTuPhaiDong)(
      "CuaTuPhaiMo", CuaTuPhaiMo)("CaiCapDong", CaiCapDong)("CaiCapMo", CaiCapMo)("BucAnhNho", BucAnhNho)(
      "Wife", Wife)("PopUp", PopUp)("Canvas_BG_PopUp", Canvas_BG_PopUp)("CapDong", CapDong)("CapMo", CapMo)(
      "VetBanTay", VetBanTay)("e_get_1", e_get_1)("e_get_2", e_get_2)("target_img_1", target_img_1)(
      "target_img_2", target_img_2)("DiemKeoChan", DiemKeoChan)("DiemThaChan", DiemThaChan)(
      "DiemThaAnh", DiemThaAnh)("slapSfx", slapSfx);
}

void GameController_Lv41::Awake() {
  CuaTuTrai_tap.Reset(level_script::ComponentOf<Tap>(CuaTuTrai));
  CuaTuPhai_tap.Reset(level_script::ComponentOf<Tap>(CuaTuPhai));
  ConMeo_tap.Reset(level_script::ComponentOf<Tap>(ConMeo));
  CaiCapDong_tap.Reset(level_script::ComponentOf<Tap>(CaiCapDong));
  PopUp_tap.Reset(level_script::ComponentOf<Tap>(PopUp));
  VetBanTay_tap.Reset(level_script::ComponentOf<Tap>(VetBanTay));
  BucAnhNho_dr.Reset(level_script::ComponentOf<Drags>(BucAnhNho));
  CaiChan_dr.Reset(level_script::ComponentOf<Drag>(CaiChan));
  // The resting place is noted before any drag can move the quilt; QuiltPulled measures from it.
  if (CaiChan) quiltStart_ = CaiChan->GetTransform().Position().xy();

  popUp_.panel = PopUp;
  popUp_.own = {PopUp};
  popUp_.behind = {CuaTuTrai, CuaTuPhai, CaiChan, CaiCapDong, ConMeo, VetBanTay};
}

void GameController_Lv41::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target_img_1, target_img_2);
  level.Reset(hint_offer::LevelOf(*this));
  // Counting the opening step as already offered keeps UpdateHint quiet until the player gets to a
  // different one.
  offered_ = NextStep();
}

void GameController_Lv41::Update() {
  // The handlers below use these references unchecked. WifeAnim, CaiChan_dr and the door pictures
  // are not required, so they are tested where they are used.
  if (!level_script::Found({{"CaiChan", CaiChan}, {"ConMeo", ConMeo}, {"CuaTuTrai", CuaTuTrai}, {"CuaTuPhai", CuaTuPhai},
                            {"CaiCapDong", CaiCapDong}, {"CaiCapMo", CaiCapMo}, {"BucAnhNho", BucAnhNho}, {"Wife", Wife},
                            {"PopUp", PopUp}, {"VetBanTay", VetBanTay}, CuaTuTrai_tap, CuaTuPhai_tap, ConMeo_tap,
                            CaiCapDong_tap, PopUp_tap, VetBanTay_tap, BucAnhNho_dr}))
    return;
  // The hint goes first and so sees the flags as the last frame left them; a step completed below
  // shows in the hint one frame later.
  UpdateHint();
  DongMoTuTrai();
  DongMoTuPhai();
  MoPopUp();
  MoCap();
  // Picked up, the photo leaves the briefcase for the room, where it stays whatever the door does.
  if (BucAnhNho_dr->IsActive()) {
    BucAnhNho_dr->SetIsActive(false);
    anhRaNgoai = true;
    // The quilt's parent serves as the room. Left under the briefcase, the photo would be hidden
    // together with it when the left door shuts.
    if (eng::GameObject* room = CaiChan->Parent()) BucAnhNho->SetParent(room);
  }
  if (moPopUp && popUp_.PressedOutside(GetEngine())) ClosePopUp();
  if (!banTayIsShow && TargetController::CheckDistance(BucAnhNho.Get(), Wife.Get(), kPhotoReach)) Slap();
  TargetController* targets = TargetController::Instance();
  if (ConMeo_tap->IsTap() && !meoConisFound) {
    ConMeo_tap->SetIsTap(false);
    meoConisFound = true;
    if (targets) targets->FoundTarget1(ConMeo.Get(), e_get_1.Get());
  }
  if (VetBanTay_tap->IsTap() && !BanTayIsFound) {
    VetBanTay_tap->SetIsTap(false);
    BanTayIsFound = true;
    if (targets) targets->FoundTarget2(VetBanTay.Get(), e_get_2.Get());
  }
  // Tested every frame, whichever find came last; m_isWin holds the finish to a single call.
  if (meoConisFound && BanTayIsFound && level_script::FirstTime(m_isWin) && targets) targets->FinishLevel_2();
}

// The photo reaches her: she looks at it, flushes with rage and slaps him; the handprint glows on
// his cheek as she turns away fuming.
void GameController_Lv41::Slap() {
  // Set before the animation, not when the handprint appears. Otherwise Update would start the
  // slap again on each frame the photo's position is in reach, and NextStep would not know to
  // wait.
  banTayIsShow = true;
  BucAnhNho->SetActive(false);
  eng::Ref<GameController_Lv41> self(this);
  level_script::PlayThen(WifeAnim.Get(), "After1", [self] {
    if (!self) return;
    if (self->WifeAnim) self->WifeAnim->PlayAnim("After2", false);
    self->VetBanTay->SetActive(true);
    if (SoundEffects* sfx = Sfx::Get(); sfx && !self->slapSfx.empty()) sfx->PlaySingle(self->slapSfx);
  });
}

void GameController_Lv41::DongMoTuTrai() {
  if (!CuaTuTrai_tap->IsTap()) return;
  CuaTuTrai_tap->SetIsTap(false);
  // The briefcase is shown only while the door is open, and capMo picks which of its two forms.
  // After it has been opened, for example, shutting the door hides CaiCapMo, while CaiCapDong has
  // been off since MoCap.
  moCuaTuTrai = !moCuaTuTrai;
  if (CuaTuTraiDong) CuaTuTraiDong->SetActive(!moCuaTuTrai);
  if (CuaTuTraiMo) CuaTuTraiMo->SetActive(moCuaTuTrai);
  (capMo ? CaiCapMo : CaiCapDong)->SetActive(moCuaTuTrai);
}

void GameController_Lv41::DongMoTuPhai() {
  if (!CuaTuPhai_tap->IsTap()) return;
  CuaTuPhai_tap->SetIsTap(false);
  moCuaTuPhai = !moCuaTuPhai;
  if (CuaTuPhaiDong) CuaTuPhaiDong->SetActive(!moCuaTuPhai);
  if (CuaTuPhaiMo) CuaTuPhaiMo->SetActive(moCuaTuPhai);
}

void GameController_Lv41::MoPopUp() {
  if (!CaiCapDong_tap->IsTap()) return;
  CaiCapDong_tap->SetIsTap(false);
  popUp_.Open();
  moPopUp = true;
}

// Opens the briefcase for good: capMo is never cleared, and the close-up's tap is switched off
// after this one use. The close-up and the cabinet swap their pictures together, so they agree
// once the pop-up is closed.
void GameController_Lv41::MoCap() {
  if (!PopUp_tap->IsTap()) return;
  PopUp_tap->SetIsTap(false);
  capMo = true;
  if (CapDong) CapDong->SetActive(false);
  if (CapMo) CapMo->SetActive(true);
  PopUp_tap->SetEnabled(false);
  CaiCapDong->SetActive(false);
  CaiCapMo->SetActive(true);
}

void GameController_Lv41::ClosePopUp() {
  popUp_.Close();
  moPopUp = false;
}

// The quilt counts as pulled only when it has been let go at least kQuiltMoved from its start.
// Moved by (0.9, 0.8) it is about 1.204 away and counts; by (0.8, 0.8) it is about 1.131 away and
// doesn't. Without a Drag component the distance alone decides.
bool GameController_Lv41::QuiltPulled() const {
  return eng::Vec2::Distance(CaiChan->GetTransform().Position().xy(), quiltStart_) >= kQuiltMoved &&
         !(CaiChan_dr && CaiChan_dr->IsDrag());
}

// Worked out afresh from the flags on each call, so it can also go back a step. With the left door
// open it gives ShowBriefcase, with the pop-up open OpenBriefcase, and after MoCap CarryPhoto;
// shutting the door before the photo is out returns it to OpenLeftDoor. The handprint's steps all
// come before the quilt, even if the kitten was found first.
GameController_Lv41::Step GameController_Lv41::NextStep() const {
  if (!BanTayIsFound) {
    if (VetBanTay->ActiveSelf()) return Step::TapHandprint;
    if (banTayIsShow) return Step::Wait;  // she is reading the photo
    if (moPopUp && !capMo) return Step::OpenBriefcase;
    if (!anhRaNgoai && !moCuaTuTrai) return Step::OpenLeftDoor;
    if (!capMo) return Step::ShowBriefcase;
    return Step::CarryPhoto;
  }
  if (!meoConisFound) return QuiltPulled() ? Step::Wait : Step::PullQuilt;
  return Step::Done;
}

// Whenever the player comes to another step, the hint becomes that step's and is offered again.
// (Once the handprint is found, the next is the quilt, shown as a drag.)
void GameController_Lv41::UpdateHint() {
  const Step step = NextStep();
  // Wait and Done leave offered_ as it was. A quilt pulled away and then put back goes from
  // PullQuilt to Wait to PullQuilt, and the hint is not offered a second time.
  if (step == offered_ || step == Step::Wait || step == Step::Done) return;
  offered_ = step;
  if (BanTayIsFound && step == Step::PullQuilt) hint1 = true;
  OfferHintFor(step);
}

// Tap steps only set DiemTap and break to the shared offer at the end. The two carrying steps set
// a start and an end point, make their own offer and return, so the tap offer can't replace it.
void GameController_Lv41::OfferHintFor(Step step) {
  if (!level) return;
  switch (step) {
    case Step::OpenLeftDoor:
      level->DiemTap = CuaTuTrai;
      break;
    case Step::ShowBriefcase:
      level->DiemTap = CaiCapDong;
      break;
    case Step::OpenBriefcase:
      level->DiemTap = PopUp;
      break;
    case Step::TapHandprint:
      level->DiemTap = VetBanTay;
      break;
    case Step::CarryPhoto:
      level->DiemDau = BucAnhNho;
      level->DiemDich = DiemThaAnh;
      hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
      return;
    case Step::PullQuilt:
      level->DiemDau = DiemKeoChan;
      level->DiemDich = DiemThaChan;
      hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
      return;
    default:
      return;
  }
  hint_offer::OfferAgain(level.Get(), HintType::Tap);
}

}  // namespace game
