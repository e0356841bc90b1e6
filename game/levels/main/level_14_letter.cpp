#include "game/levels/main/level_14_letter.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Letter);
ENG_REGISTER_COMPONENT(LetterD);

void Letter::OnPointerDown(const eng::PointerEvent&) {
  isDrag = true;
  isActived = true;
}

void Letter::OnPointerDrag(const eng::PointerEvent& e) {
  if (Enabled()) GetTransform().SetPosition(press_feedback::Lifted(e, kLift, 0));
}

void Letter::OnPointerUp(const eng::PointerEvent&) { isDrag = false; }

void LetterD::Reflect(eng::Fields& f) { f("Daily", Daily)("areaMin", areaMin)("areaMax", areaMax); }

// The word is kept at its distance from the D itself, not from the finger: a D taken off its
// middle jumps to sit above the finger, and the word must jump with it to stay beside it.
void LetterD::OnPointerDown(const eng::PointerEvent& e) {
  Letter::OnPointerDown(e);
  if (Daily) offset = GetTransform().Position() - Daily->GetTransform().Position();
}

void LetterD::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  const eng::Vec3 lifted = press_feedback::Lifted(e, kLift, 0);
  const eng::Vec3 at{std::clamp(lifted.x, areaMin.x, areaMax.x), std::clamp(lifted.y, areaMin.y, areaMax.y), 0};
  if (Daily) Daily->GetTransform().SetPosition(at - offset);
  GetTransform().SetPosition(at);
}

}  // namespace game
