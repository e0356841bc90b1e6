/*
 * Keeps idle copies as a stack of Refs: Return pushes, Take pops the newest and falls back to
 * Make. Idle copies can be destroyed from outside, so Prewarm, Take and IdleCount first drop the
 * dead entries. Once the holder is gone, no copies are made or taken back.
 */
#include "game/presentation/prefab_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace game {

PrefabPool::PrefabPool(std::string templatePath, eng::GameObject* holder)
    : templatePath_(std::move(templatePath)), holder_(holder) {}

void PrefabPool::Prewarm(int count) {
  DropDestroyed();
  // COUNT is a total, not an addition: with 2 idle, Prewarm(5) makes 3.
  while (static_cast<int>(idle_.size()) < count) {
    eng::GameObject* copy = Make();
    // A failed Make adds nothing to idle_, so going on would loop forever.
    if (!copy) return;
    copy->SetActive(false);
    idle_.emplace_back(copy);
  }
}

eng::GameObject* PrefabPool::Take(eng::GameObject* parent) {
  DropDestroyed();
  eng::GameObject* copy = nullptr;
  if (!idle_.empty()) {
    copy = idle_.back().Get();
    idle_.pop_back();
  } else {
    copy = Make();
  }
  if (!copy) return nullptr;
  // Placed before it is activated, so it becomes active already under its new parent.
  copy->SetParent(parent, false);
  copy->SetActive(true);
  return copy;
}

void PrefabPool::Return(eng::GameObject* copy) {
  if (!copy || !holder_) return;
  copy->SetActive(false);
  copy->SetParent(holder_.Get(), false);
  idle_.emplace_back(copy);
}

int PrefabPool::IdleCount() {
  DropDestroyed();
  return static_cast<int>(idle_.size());
}

eng::GameObject* PrefabPool::Make() {
  if (broken_ || !holder_) return nullptr;
  try {
    return holder_->GetEngine().Instantiate(templatePath_, holder_.Get());
  } catch (const eng::TemplateError& error) {
    eng::log::Error("Pool of \"{}\" makes no copies: {}", templatePath_, error.what());
    broken_ = true;
    return nullptr;
  }
}

void PrefabPool::DropDestroyed() {
  std::erase_if(idle_, [](const eng::Ref<eng::GameObject>& copy) { return !copy; });
}

}  // namespace game
