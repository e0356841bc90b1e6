/*
 * Gives level scripts their shared steps: showing the goal, passing the level once, joining
 * pieces, chaining animations and switching colliders. LevelScript shows its goal in Start and
 * passes through m_isWin, while the free functions let other scripts do the same with a flag of
 * their own. Goal and pass calls go to the TargetController and do nothing without one.
 */
#include "game/levels/framework/level_script.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/target_controller.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

void LevelScript::Reflect(eng::Fields& f) { f("e_get", e_get)("target_spr", target_spr); }

void LevelScript::Start() { level_script::ShowGoal(target_spr); }

void LevelScript::PassOnce(eng::GameObject* found) { level_script::PassOnce(m_isWin, found, e_get.Get()); }

}  // namespace game

namespace game::level_script {

namespace {
// A join ends the press enlargement of the piece held at that moment, whose own release will not.
constexpr float kUnpressTime = 0.01f;
}  // namespace

bool Found(std::initializer_list<Needed> needed) {
  for (const Needed& ref : needed) {
    // The check stops at the first absent entry, so at most one name is logged per call.
    if (ref.present) continue;
    if (ref.name) eng::log::Info(std::string(ref.name) + " not found");
    return false;
  }
  return true;
}

void ShowGoal(const eng::AssetRef<eng::Sprite>& picture) {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(picture);
}

bool FirstTime(bool& done) {
  if (done) return false;
  // Set before the caller acts, so a repeated call made during that action already gets false.
  done = true;
  return true;
}

void Pass(eng::GameObject* found, eng::ParticleSystem* e) {
  if (TargetController* targets = TargetController::Instance()) targets->LevelPass(found, e, found);
}

void PassOnce(bool& won, eng::GameObject* found, eng::ParticleSystem* e) {
  // The flag is used up even when there is no TargetController to receive the pass.
  if (FirstTime(won)) Pass(found, e);
}

void Join(eng::GameObject& moved, eng::Vec2 at, const eng::Ref<eng::GameObject>& child,
          const eng::Ref<eng::GameObject>& parent) {
  moved.GetTransform().SetPosition({at, moved.GetTransform().Position().z});
  // The child changes parent only when the scale tween completes, after 0.01 seconds, so MOVED is
  // back at scale 1 by then. Both references are tested at that moment, not when Join is called.
  moved.GetEngine().GetTweens().Scale(&moved, {1, 1, 1}, kUnpressTime).OnComplete([child, parent] {
    if (child && parent) child->SetParent(parent.Get());
  });
}

void SetTapArea(eng::GameObject& object, eng::Vec2 size, std::optional<eng::Vec2> offset) {
  auto* box = object.GetComponent<eng::BoxCollider>();
  if (!box) return;
  box->size = size;
  // Without an offset the box keeps the one it has.
  if (offset) box->offset = *offset;
}

void PlayThen(SkeletonAnimController* character, std::string_view anim, std::function<void()> then) {
  if (character)
    character->PlayAnim(anim, false, false, 0, std::move(then));
  else
    then();
}

void PlayThenShow(const eng::Ref<SkeletonAnimController>& character, std::string_view first, std::string next,
                  bool loopNext, const eng::Ref<eng::GameObject>& shown) {
  // The callback holds references and tests them when the first animation ends. With no character,
  // SHOWN appears immediately and NEXT is skipped.
  PlayThen(character.Get(), first, [character, next = std::move(next), loopNext, shown] {
    if (shown) shown->SetActive(true);
    if (character) character->PlayAnim(next, loopNext);
  });
}

void SetColliders(eng::GameObject* object, bool enabled) {
  if (!object) return;
  for (eng::Collider* c : object->GetComponents<eng::Collider>()) c->SetEnabled(enabled);
}

}  // namespace game::level_script
