/*
 * Runs a three-colour painting puzzle. Update does nothing until both circles are clear of the
 * three places, then gives each blob that comes near its place to Paint. An enabled Hue marks a
 * colour as still to be painted, and both Update and ReOfferHint read it that way. The last
 * painting enables Loud_tap, and a tap on it wins.
 */
#include "game/levels/main/level_16.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/presentation/sound_effects.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv16);

void GameManager_Lv16::Reflect(eng::Fields& f) {
  f("Red", Red)("Yellow", Yellow)("Green", Green)("Red_Color", Red_Color)("Yellow_Color", Yellow_Color);
  f("Green_Color", Green_Color)("Circle_Pos_1", Circle_Pos_1)("Circle_Pos_2", Circle_Pos_2);
  f("Pos_1", Pos_1)("Pos_2", Pos_2)("Pos_3", Pos_3)("Loud", Loud)("e_get", e_get)("target_spr", target_spr);
  f("Hint_Red", Hint_Red)("Hint_Yellow", Hint_Yellow)("Hint_Green", Hint_Green)("beepSfx", beepSfx);
}

void GameManager_Lv16::Awake() {
  Red_hue.Reset(level_script::ComponentOf<Hue>(Red_Color));
  Yellow_hue.Reset(level_script::ComponentOf<Hue>(Yellow_Color));
  Green_hue.Reset(level_script::ComponentOf<Hue>(Green_Color));
  Loud_tap.Reset(level_script::ComponentOf<Tap>(Loud));
  // The drag sits on the parent of Circle_Pos_1. It may be absent, as Update does not require it.
  if (Circle_Pos_1 && Circle_Pos_1->Parent()) Blocker_drag.Reset(Circle_Pos_1->Parent()->GetComponent<Drag>());
  level_script::SetEnabled(false, Loud_tap);
}

void GameManager_Lv16::Start() {
  level_script::ShowGoal(target_spr);
  level = Object().GetComponentInParent<SingleLevelController>();
}

// The entries point at this component's members rather than copying them. Their order also decides
// which unpainted colour is hinted first.
std::array<GameManager_Lv16::Colour, GameManager_Lv16::kPlaces> GameManager_Lv16::Colours() {
  return {Colour{&Red, &Pos_1, &Red_hue, &Red_Color, &Hint_Red}, Colour{&Yellow, &Pos_2, &Yellow_hue, &Yellow_Color, &Hint_Yellow},
          Colour{&Green, &Pos_3, &Green_hue, &Green_Color, &Hint_Green}};
}

// Tests all six pairs of circle and place; one pair closer than kClearDistance is enough to fail,
// while a pair exactly at it passes.
bool GameManager_Lv16::PlacesAreClear() const {
  for (const eng::Ref<eng::GameObject>* blocker : {&Circle_Pos_1, &Circle_Pos_2})
    for (const eng::Ref<eng::GameObject>* place : {&Pos_1, &Pos_2, &Pos_3})
      if (eng::Vec3::Distance((*blocker)->GetTransform().Position(), (*place)->GetTransform().Position()) < kClearDistance)
        return false;
  return true;
}

void GameManager_Lv16::Update() {
  if (!level_script::Found({{"Red", Red}, {"Yellow", Yellow}, {"Green", Green}, {"Circle_Pos_1", Circle_Pos_1},
                            {"Circle_Pos_2", Circle_Pos_2}, {"Pos_1", Pos_1}, {"Pos_2", Pos_2}, {"Pos_3", Pos_3},
                            {"Loud", Loud}, {Red_hue}, {Yellow_hue}, {Green_hue}, {Loud_tap}}))
    return;

  // Asked every frame, not just until the first success: a circle moved back over a place halts
  // both painting and the winning tap.
  if (!PlacesAreClear()) return;
  if (level_script::FirstTime(m_isCleared)) ReOfferHint();
  for (const Colour& c : Colours())
    if (eng::Vec3::Distance((*c.blob)->GetTransform().Position(), (*c.place)->GetTransform().Position()) <= kPaintDistance &&
        (*c.hue)->Enabled())
      Paint(c);
  // FirstTime guards the whole block, so the sound and the pass happen once however long IsTap
  // stays set.
  if (Loud_tap->IsTap() && level_script::FirstTime(m_isWin)) {
    if (SoundEffects* sfx = Sfx::Get(); sfx && !beepSfx.empty()) sfx->PlaySingle(beepSfx);
    level_script::Pass(Red->Parent(), e_get);
    level_script::SetEnabled(false, Blocker_drag);
  }
}

void GameManager_Lv16::Paint(const Colour& colour) {
  eng::GameObject& blob = **colour.blob;
  const eng::GameObject& place = **colour.place;
  blob.GetTransform().SetPosition(place.GetTransform().Position());
  blob.SetParent(place.Parent());
  (*colour.hue)->SetEnabled(false);
  // The count rises before the test: with three places, 1 and 2 leave the tap off and 3 > 2 turns
  // it on. The hue is already off by now, which keeps a blob resting on its place from being
  // counted again and lets ReOfferHint skip it.
  if (++state > kPlaces - 1) level_script::SetEnabled(true, Loud_tap);
  ReOfferHint();
}

void GameManager_Lv16::ReOfferHint() {
  if (!level) return;
  // Tapping Loud is the fallback, kept when no enabled hue is left. With Red painted and Yellow
  // not, the loop replaces it with a move from Yellow_Color to Hint_Yellow and stops there.
  level->hintType = HintType::Tap;
  level->DiemTap = Loud;
  for (const Colour& c : Colours()) {
    if (!(*c.hue)->Enabled()) continue;
    level->hintType = HintType::MoveWithTwoPoints;
    level->DiemDau = *c.pot;
    level->DiemDich = *c.hintPoint;
    break;
  }
  hint_offer::ShowTheHintControlAgain();
}

}  // namespace game
