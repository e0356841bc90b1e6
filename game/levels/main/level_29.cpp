/*
 * Tracks two joins that may come in either order: m_isCombine for music box and roof,
 * m_isCombine_1 for the horse. Update notes which piece was dragged last, tests the distances, and
 * once both flags are set turns on Target_Combine's tap, which passes the level. Joining box and
 * roof also points the hint at the horse if it is still outside.
 */
#include "game/levels/main/level_29.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv29);

namespace {
bool Near(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b, float distance) {
  return TargetController::CheckDistance(a.Get(), b.Get(), distance);
}
}  // namespace

void GameManager_Lv29::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("HopNhac", HopNhac)("MaiRapXiec", MaiRapXiec)("Ngua", Ngua)("Ngua_1", Ngua_1)("Target_Combine", Target_Combine)(
      "Pos", Pos)("Pos_1", Pos_1);
}

void GameManager_Lv29::Awake() {
  m_HopNhac.Reset(level_script::ComponentOf<game::HopNhac>(HopNhac));
  m_MaiRapXiec.Reset(level_script::ComponentOf<game::MaiRapXiec>(MaiRapXiec));
  ngua_drag.Reset(level_script::ComponentOf<Drag>(Ngua));
  Target_Combine_tap.Reset(level_script::ComponentOf<Tap>(Target_Combine));
  level_script::SetEnabled(false, Target_Combine_tap);
}

void GameManager_Lv29::RememberTheDraggedItem() {
  // The choice is kept after the finger lifts. With two pieces dragged at once, the music box
  // comes before the roof and the roof before the horse.
  if (m_HopNhac && m_HopNhac->IsDrag()) m_item_choose = kMusicBox;
  else if (m_MaiRapXiec && m_MaiRapXiec->IsDrag()) m_item_choose = kTent;
  else if (ngua_drag && ngua_drag->IsDrag()) m_item_choose = kHorse;
}

void GameManager_Lv29::Update() {
  RememberTheDraggedItem();
  // Past this check the listed references are used untested; Ngua_1 and Target_Combine_tap are not
  // in the list and get their own tests.
  if (!level_script::Found({{"Pos", Pos}, {"Pos_1", Pos_1}, {"HopNhac", HopNhac}, {"MaiRapXiec", MaiRapXiec},
                            {"Ngua", Ngua}, {"Target_Combine", Target_Combine}, {m_HopNhac}, {m_MaiRapXiec}, {ngua_drag}}))
    return;

  if (!m_isWin && !m_isCombine && m_item_choose == kMusicBox && Near(HopNhac, Pos, kJoinDistance) &&
      m_MaiRapXiec->IsActived()) {
    level_script::Join(*HopNhac, Pos->GetTransform().Position().xy(), {}, {});
    Join(*HopNhac, *MaiRapXiec);
  }
  if (!m_isWin && !m_isCombine && m_item_choose == kTent && Near(MaiRapXiec, Pos_1, kJoinDistance) &&
      m_HopNhac->IsActived()) {
    const eng::Vec2 over = Pos_1->GetTransform().Position().xy();
    level_script::Join(*MaiRapXiec, over, {}, {});
    // The group moves to the roof's new spot before the pieces go under it, since moving a parent
    // later would carry them along; its own z is kept.
    Target_Combine->GetTransform().SetPosition({over, Target_Combine->GetTransform().Position().z});
    Join(*MaiRapXiec, *HopNhac);
  }
  // Does not ask for m_isCombine, so the horse can go in before the roof and box are joined.
  if (!m_isWin && !m_isCombine_1 && Near(Ngua, MaiRapXiec, kJoinDistance) && ngua_drag->IsActive() &&
      m_MaiRapXiec->IsActived()) {
    Ngua->SetActive(false);
    if (Ngua_1) Ngua_1->SetActive(true);
    m_MaiRapXiec->SetEnabled(false);
    m_isCombine_1 = true;
  }

  if (!m_isCombine || !m_isCombine_1) return;
  // Called again on each later Update that gets this far, so what it does must bear repeating.
  FinishTheGroup();
  if (Target_Combine_tap && Target_Combine_tap->IsTap()) PassOnce(Target_Combine.Get());
}

void GameManager_Lv29::Join(eng::GameObject& first, eng::GameObject& second) {
  m_isCombine = true;
  JoinPieces(*m_HopNhac, *m_MaiRapXiec, first, second, *Target_Combine);
  OfferTheHorsesHint();
}

void GameManager_Lv29::OfferTheHorsesHint() {
  SingleLevelController* hint = hint_offer::LevelOf(*this);
  if (!hint || m_isCombine_1 || !Ngua_1) return;
  hint->hintType = HintType::MoveWithTwoPoints;
  hint->DiemDau = Ngua;
  hint->DiemDich = Ngua_1;
  if (!hint->isHinting) return;  // a hint not bought yet is still on offer
  hint_offer::ShowTheHintControlAgain();
}

// From now on only the finished merry-go-round takes a finger: its pieces neither move nor take taps.
void GameManager_Lv29::FinishTheGroup() {
  level_script::SetEnabled(true, Target_Combine_tap);
  FinishGroup(*Target_Combine, *m_HopNhac, *m_MaiRapXiec);
}

}  // namespace game
