#include "game/levels/main/level_40.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv40);

void GameController_Lv40::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("Anh", Anh)("TraiTim", TraiTim)("Match_Button", Match_Button)("Next_Button",
                                                                                             Next_Button);
}

void GameController_Lv40::Awake() {
  Match_tap.Reset(level_script::ComponentOf<Tap>(Match_Button));
  Next_tap.Reset(level_script::ComponentOf<Tap>(Next_Button));
  if (Anh.size() > kGirl) CoGai_tap.Reset(level_script::ComponentOf<Tap>(Anh[kGirl]));
}

void GameController_Lv40::Start() {
  LevelScript::Start();
  level.Reset(hint_offer::LevelOf(*this));
}

eng::GameObject* GameController_Lv40::Shown() const {
  return currentAnh >= 0 && static_cast<std::size_t>(currentAnh) < Anh.size() ? Anh[currentAnh].Get() : nullptr;
}

void GameController_Lv40::Update() {
  if (!level_script::Found({{"TraiTim", TraiTim}, {Match_tap}, {Next_tap}, {CoGai_tap}})) return;
  if (Next_tap->IsTap()) {
    Next_tap->SetIsTap(false);
    ShowNext();
  }
  if (Match_tap->IsTap()) {
    Match_tap->SetIsTap(false);
    Match();
  }
  // The girl answers her tap only once her collider is on, which the match did.
  if (currentAnh == kGirl && CoGai_tap->IsTap() && !m_isWin) {
    CoGai_tap->SetIsTap(false);
    PassOnce(Anh[kGirl].Get());
  }
}

// The shown profile goes and the next one comes, the last one followed by the first again.
void GameController_Lv40::ShowNext() {
  if (eng::GameObject* shown = Shown()) shown->SetActive(false);
  currentAnh = currentAnh + 1 < static_cast<int>(Anh.size()) ? currentAnh + 1 : 0;
  if (eng::GameObject* shown = Shown()) shown->SetActive(true);
  UpdateHint();
}

// Until the match, every page is a step of its own: the hint taps the next button again on each of
// the first four, and on the girl's it taps the match button.
void GameController_Lv40::UpdateHint() {
  if (!level || traiTimIsAppear) return;
  level->DiemTap = currentAnh == kGirl ? Match_Button : Next_Button;
  hint_offer::OfferAgain(level.Get(), HintType::Tap);
}

void GameController_Lv40::Match() {
  eng::GameObject* shown = Shown();
  if (currentAnh != kGirl) {
    if (shown && !shown->Children().empty()) shown->Children().front()->SetActive(true);
    return;
  }
  traiTimIsAppear = true;
  TraiTim->SetActive(true);
  level_script::SetColliders(shown, true);
}

}  // namespace game
