#include "game/levels/main/level_14.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager);

void GameManager::Reflect(eng::Fields& f) {
  f("Letter_D", Letter_D)("Letter_A", Letter_A)("Letter_I", Letter_I)("Letter_I_1", Letter_I_1);
  f("Letter_L", Letter_L)("Letter_Y", Letter_Y);
  f("Pos_1", Pos_1)("Pos_2", Pos_2)("Pos_3", Pos_3)("Pos_4", Pos_4)("Daily", Daily)("e_get", e_get);
  f("target_spr", target_spr)("hintDrop", hintDrop);
}

void GameManager::Awake() {
  m_D.Reset(level_script::ComponentOf<LetterD>(Letter_D));
  m_A.Reset(level_script::ComponentOf<Letter>(Letter_A));
  m_I.Reset(level_script::ComponentOf<Letter>(Letter_I));
  m_I_1.Reset(level_script::ComponentOf<Letter>(Letter_I_1));
  m_L.Reset(level_script::ComponentOf<Letter>(Letter_L));
  m_Y.Reset(level_script::ComponentOf<Letter>(Letter_Y));
  Daily_tap.Reset(level_script::ComponentOf<Tap>(Daily));
  level_script::SetEnabled(false, Daily_tap);
  if (Letter_I) looseLetters.Reset(Letter_I->Parent());
}

void GameManager::Start() {
  level_script::ShowGoal(target_spr);
  HintTheNextLetter(false);
}

bool GameManager::OnItsPlace(const eng::Ref<eng::GameObject>& letter, const eng::Ref<Letter>& component,
                             const eng::Ref<eng::GameObject>& place) const {
  return m_D->IsActived() && component->IsActived() && TargetController::CheckDistance(letter, place, kPlaceDistance);
}

void GameManager::Settle(eng::GameObject& letter, const eng::GameObject& place, bool wasSet) {
  letter.GetTransform().SetPosition(place.GetTransform().Position());
  if (wasSet) return;
  letter.GetTransform().SetRotation(0);  // straight in the word, however it lay about
  GetEngine().GetTweens().Scale(&letter, {1, 1, 1}, kSettleTime);
  letter.SetParent(Letter_D.Get());
}

void GameManager::Loosen(eng::GameObject& letter) const {
  if (letter.Parent() != looseLetters.Get()) letter.SetParent(looseLetters.Get());
}

int GameManager::LettersSet() const {
  return isSetPos_A + isSetPos_I + isSetPos_I_1 + isSetPos_L + isSetPos_Y;
}

void GameManager::Update() {
  if (!level_script::Found({Letter_D, Letter_A, Letter_I, Letter_I_1, Letter_L, Letter_Y, Pos_1, Pos_2, Pos_3, Pos_4,
                            Daily, m_D, m_A, m_I, m_I_1, m_L, m_Y}))
    return;
  // Once the word is complete its letters are one piece under an I: placing them again would ask
  // to put that I under its own child.
  if (!isCompleted) {
    const int before = LettersSet();
    // A, L and Y stay with the D when taken off their places again; an I goes back among the others.
    auto place = [&](const eng::Ref<eng::GameObject>& letter, const eng::Ref<Letter>& component,
                     const eng::Ref<eng::GameObject>& at, bool& set) {
      const bool wasSet = set;
      set = OnItsPlace(letter, component, at);
      if (set) Settle(*letter, *at, wasSet);
    };
    auto placeI = [&](const eng::Ref<eng::GameObject>& letter, const eng::Ref<Letter>& component, bool& set,
                      bool otherSet) {
      const bool wasSet = set;
      set = !otherSet && OnItsPlace(letter, component, Pos_2);
      if (set)
        Settle(*letter, *Pos_2, wasSet);
      else
        Loosen(*letter);
    };
    place(Letter_A, m_A, Pos_1, isSetPos_A);
    placeI(Letter_I, m_I, isSetPos_I, isSetPos_I_1);
    placeI(Letter_I_1, m_I_1, isSetPos_I_1, isSetPos_I);
    place(Letter_L, m_L, Pos_3, isSetPos_L);
    place(Letter_Y, m_Y, Pos_4, isSetPos_Y);
    if (isSetPos_A && isSetPos_L && isSetPos_Y && (isSetPos_I || isSetPos_I_1))
      CompleteTheWord();
    else
      HintTheNextLetter(LettersSet() > before);
  }
  if (Daily_tap && Daily_tap->IsTap()) level_script::PassOnce(m_isWin, Daily.Get(), e_get.Get());
}

// The word becomes one piece: the I in it takes the D's place in the scene and the D goes under
// it, with the other letters already under the D; nothing of it can be taken any more.
void GameManager::CompleteTheWord() {
  isCompleted = true;
  eng::GameObject* i = isSetPos_I ? Letter_I.Get() : Letter_I_1.Get();
  level_script::SetEnabled(true, Daily_tap);
  if (auto* word = Daily->GetComponent<eng::Collider>()) word->SetEnabled(true);
  i->SetParent(Letter_D->Parent());
  Letter_D->SetParent(i);
  level_script::SetEnabled(false, m_D, m_A, m_I, m_I_1, m_L, m_Y);
  for (const eng::Ref<eng::GameObject>& letter : {Letter_D, Letter_A, Letter_I, Letter_I_1, Letter_L, Letter_Y})
    for (eng::Collider* c : letter->GetComponents<eng::Collider>()) c->SetEnabled(false);
}

void GameManager::HintTheNextLetter(bool letterWentIn) {
  auto* hint = Object().GetComponent<SingleLevelController>();
  if (!hint || !hintDrop) return;
  const eng::Ref<eng::GameObject>* next = nullptr;
  const eng::Ref<eng::GameObject>* place = nullptr;
  if (!isSetPos_A) next = &Letter_A, place = &Pos_1;
  else if (!isSetPos_I && !isSetPos_I_1) next = &Letter_I, place = &Pos_2;
  else if (!isSetPos_L) next = &Letter_L, place = &Pos_3;
  else next = &Letter_Y, place = &Pos_4;
  hintDrop->GetTransform().SetPosition((*place)->GetTransform().Position() - eng::Vec3{0, Letter::kLift, 0});
  if (m_D->IsActived()) {
    hint->hintType = HintType::MoveWithTwoPoints;
    hint->DiemDau = *next;
    hint->DiemDich = hintDrop;
  } else {
    hint->Diem_3_4 = *next;
    hint->DiemDich_4 = hintDrop;
  }
  if (!letterWentIn || !hint->isHinting) return;  // a hint not bought yet is still on offer
  hint_offer::ShowTheHintControlAgain();
}

}  // namespace game
