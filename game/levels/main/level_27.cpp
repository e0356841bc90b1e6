/*
 * Counts dragged drops into a slice, then turns it on a tap and passes the level. Update polls the
 * drags: a drop carried near Point is hidden, a seed is shown and quantity goes up, and the
 * seventh enables the tap that Awake turned off. That tap rotates Point's parent, and the tween's
 * end passes the level. The hint is rebuilt in Start and after a catch.
 */
#include "game/levels/main/level_27.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/single_level_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv27);

void GameManager_Lv27::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Seeds", Seeds)("RainDrops", RainDrops)("Point", Point)("MiengDua", MiengDua)("hintDrop", hintDrop);
}

void GameManager_Lv27::Awake() {
  MiengDua_tap.Reset(level_script::ComponentOf<Tap>(MiengDua));
  level_script::SetEnabled(false, MiengDua_tap);
  for (const eng::Ref<eng::GameObject>& drop : RainDrops) m_drops.emplace_back(level_script::ComponentOf<Drag3>(drop));
}

void GameManager_Lv27::Start() {
  LevelScript::Start();
  HintTheNextDrops(false);
}

void GameManager_Lv27::Update() {
  if (!level_script::Found({{"Point", Point}})) return;
  CatchTheDrops();
  // Runs after CatchTheDrops, so the seventh catch enables the tap in the same frame.
  if (quantity >= kDropsNeeded && level_script::FirstTime(isCompleted)) level_script::SetEnabled(true, MiengDua_tap);
  // m_isWin is set as the turn starts, not when it ends, so a second tap during the turn cannot
  // start another rotation.
  if (MiengDua_tap && MiengDua_tap->IsTap() && level_script::FirstTime(m_isWin)) TurnTheSlice();
}

// Two fingers can bring two drops in the same frame: once seven are caught, any more are left
// alone (they fly back when let go), so the count never runs past the seeds.
void GameManager_Lv27::CatchTheDrops() {
  const eng::Vec3 spot = Point->GetTransform().Position();
  for (const eng::Ref<Drag3>& drop : m_drops) {
    if (!drop || isCompleted || quantity >= kDropsNeeded) return;
    if (drop->IsInRange() || !drop->IsDrag()) continue;
    // Depth counts too: an offset of (1, 1, 0) is about 1.41 and is caught, (1, 1, 1) is about
    // 1.73 and is not.
    if (eng::Vec3::Distance(drop->GetTransform().Position(), spot) > kCatchDistance) continue;
    Catch(*drop);
  }
}

void GameManager_Lv27::Catch(Drag3& drop) {
  drop.SetIsInRange(true);
  drop.Object().SetActive(false);
  // quantity is still the count before this drop, so the first shows Seeds[0] and the seventh
  // Seeds[6]; a missing seed does not stop the drop from counting.
  if (static_cast<std::size_t>(quantity) < Seeds.size() && Seeds[quantity]) Seeds[quantity]->SetActive(true);
  ++quantity;
  HintTheNextDrops(true);
}

void GameManager_Lv27::TurnTheSlice() {
  eng::GameObject* slice = Point->Parent();
  if (!slice) return;
  eng::Ref<GameManager_Lv27> self(this);
  eng::Ref<eng::GameObject> found(slice);
  GetEngine().GetTweens().Rotate(slice, kTurnedDegrees, kTurnTime).OnComplete([self, found] {
    if (self && found) level_script::Pass(found.Get(), self->e_get.Get());
  });
}

void GameManager_Lv27::HintTheNextDrops(bool caught) {
  SingleLevelController* hint = hint_offer::LevelOf(*this);
  if (!hint || !hintDrop || quantity >= kDropsNeeded) return;
  std::vector<eng::Ref<eng::GameObject>> next;
  for (const eng::Ref<Drag3>& drop : m_drops)
    if (drop && !drop->IsInRange() && next.size() < 5) next.emplace_back(&drop->Object());
  const int still = kDropsNeeded - quantity;
  // With spare drops in the scene the hint must not show more than are needed: nine drops with
  // five caught leave four here, cut to two.
  if (next.size() > static_cast<std::size_t>(still)) next.resize(still);
  if (next.empty()) return;
  hintDrop->GetTransform().SetPosition(Point->GetTransform().Position() - eng::Vec3{0, Drag3::kLift, 0});
  // Each kind of hint carries so many drops to its end point: 1, 2, 3 or 5.
  switch (next.size()) {
    case 1:
      hint->hintType = HintType::MoveWithTwoPoints;
      hint->DiemDau = next[0], hint->DiemDich = hintDrop;
      break;
    case 2:
      hint->hintType = HintType::MoveWithThreePoints;
      hint->Diem_1_3 = next[0], hint->Diem_2_3 = next[1], hint->DiemDich_3 = hintDrop;
      break;
    case 3:
    // No hint kind carries four, so four loose drops show the first three.
    case 4:
      hint->hintType = HintType::MoveWithFourPoints;
      hint->Diem_1_4 = next[0], hint->Diem_2_4 = next[1], hint->Diem_3_4 = next[2], hint->DiemDich_4 = hintDrop;
      break;
    // Only a size of five gets here, because next is capped at five and is not empty, so next[4]
    // exists.
    default:
      hint->hintType = HintType::MoveWithSixPoints_2;
      hint->Diem_1_6 = next[0], hint->Diem_2_6 = next[1], hint->Diem_3_6 = next[2], hint->Diem_4_6 = next[3],
      hint->Diem_5_6 = next[4], hint->DiemDich_6 = hintDrop;
      break;
  }
  if (!caught || !hint->isHinting) return;  // a hint not bought yet is still on offer
  hint_offer::ShowTheHintControlAgain();
}

}  // namespace game
