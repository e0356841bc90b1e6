/*
 * Builds one pool per template path at Awake and hands every prewarmed copy straight to its
 * entry's parent.
 */
#include "game/presentation/object_pool_manager.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(ObjectPoolManager);

void ObjectPoolManager::Reflect(eng::Fields& f) { f("lstPool", lstPool); }

void ObjectPoolManager::Awake() {
  InstanceSlot<ObjectPoolManager>::Register(this);
  eng::GameObject* holder = Object().CreateChild("Pool");
  // Switched off before any copy is made, so idle copies under it stay asleep.
  holder->SetActive(false);
  for (const PoolAndInstantiate& entry : lstPool) {
    if (entry.Prefab.empty()) continue;
    // Entries with the same path share a pool: sizes 3 and 2 put 5 copies in the scene.
    PrefabPool* pool = Pool(entry.Prefab.path);
    if (!pool) pool = pools_.emplace_back(std::make_unique<PrefabPool>(entry.Prefab.path, holder)).get();
    pool->Prewarm(entry.Size);
    for (int i = 0; i < entry.Size; ++i) pool->Take(entry.Parent.Get());
  }
}

void ObjectPoolManager::OnDestroy() {
  InstanceSlot<ObjectPoolManager>::Unregister(this);
}

// The pointer stays valid as pools_ grows, since each pool is held by unique_ptr.
PrefabPool* ObjectPoolManager::Pool(const std::string& path) {
  for (const auto& pool : pools_)
    if (pool->TemplatePath() == path) return pool.get();
  return nullptr;
}

}  // namespace game
