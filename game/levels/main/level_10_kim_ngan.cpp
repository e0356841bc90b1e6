#include "game/levels/main/level_10_kim_ngan.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"

namespace game {

ENG_REGISTER_COMPONENT(KimNgan);

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
  const float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}

// The change from FROM to TO the short way round, in (-180, 180]: a step across 0/360 is as
// small as any other.
float SignedStep(float from, float to) {
  float d = Wrap360(to - from);
  return d > 180 ? d - 360 : d;
}
}  // namespace

void KimNgan::Reflect(eng::Fields& f) {
  f("Chau_Hoa", Chau_Hoa)("AnimCat", AnimCat)("e_get", e_get)("Cat", Cat)("Target_spr", Target_spr);
  f("rotation", rotation);
}

void KimNgan::Awake() {
  Chau_Hoa_tap.Reset(level_script::ComponentOf<Tap>(Chau_Hoa));
  level_script::SetEnabled(false, Chau_Hoa_tap);
}

void KimNgan::Start() {
  level_script::ShowGoal(Target_spr);
  currentAngles = HandAngle();
}

float KimNgan::HandAngle() const { return Wrap360(GetTransform().Rotation()); }

float KimNgan::FingerAngle(const eng::PointerEvent& e) const {
  const eng::Vec2 d = e.worldPosition.xy() - GetTransform().Position().xy();
  return std::atan2(d.y, d.x) * kRadToDeg;
}

// The hand keeps the angle between itself and the finger it was taken at, so taking it again
// anywhere turns it on from where it is rather than making it jump to the finger.
void KimNgan::OnPointerDown(const eng::PointerEvent& e) {
  previousMousePosition = e.worldPosition;
  rotation = FingerAngle(e) - GetTransform().Rotation();
}

void KimNgan::OnPointerDrag(const eng::PointerEvent& e) {
  if (m_isWin || e.worldPosition == previousMousePosition) return;
  if (!isDraging) return;
  GetTransform().SetRotation(Wrap360(FingerAngle(e) - rotation));
  previousMousePosition = e.worldPosition;
}

void KimNgan::OnTriggerEnter(eng::Collider& other) {
  if (other.Tag() == kMarkTag) cham = true;
}

void KimNgan::OnTriggerExit(eng::Collider& other) {
  if (other.Tag() == kMarkTag) cham = false;
}

void KimNgan::Update() {
  const float a = HandAngle();
  const float step = SignedStep(currentAngles, a);
  if (step > 0) {
    if (!m_isSetAngle) {
      startAngle = currentAngles;
      turnedAngle = 0;
      m_isSetAngle = true;
    }
    turnedAngle += step;
  } else if (step < 0) {
    m_isSetAngle = false;  // a step back starts the count again
    turnedAngle = 0;
  }
  // The mark is felt a physics step after the hand reaches it, so a hand that has come to rest on
  // it after a long enough turn counts as well.
  if (m_isSetAngle && cham && turnedAngle >= kTurnNeeded && level_script::FirstTime(m_isTurnedBack)) TurnTimeBack();
  if (Chau_Hoa_tap && Chau_Hoa_tap->IsTap()) level_script::PassOnce(m_isWin, Chau_Hoa.Get(), e_get.Get());
  CurrentAngle();
}

void KimNgan::CurrentAngle() { currentAngles = HandAngle(); }

void KimNgan::TurnTimeBack() {
  isDraging = false;
  if (Cat) Cat->SetEnabled(false);
  eng::Ref<KimNgan> self(this);
  level_script::PlayThen(AnimCat.Get(), "After1", [self] {
    if (self) self->ShowThePot();
  });
}

void KimNgan::ShowThePot() {
  if (AnimCat) AnimCat->PlayAnim("After2", false);
  if (Chau_Hoa) Chau_Hoa->SetActive(true);
  level_script::SetEnabled(true, Chau_Hoa_tap);
}

}  // namespace game
