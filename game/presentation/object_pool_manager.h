#pragma once
// Pools of template copies made when the scene is built: for each entry of the list it makes a
// pool of Size copies of Prefab and takes all of them out under Parent, so the scene starts with
// them in place and later users can give copies back and take them again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/record_fields.h"
#include "game/core/instance_slot.h"
#include "game/presentation/prefab_pool.h"

namespace game {

struct PoolAndInstantiate {
  int Size = 0;
  eng::TemplateRef Prefab;
  eng::Ref<eng::GameObject> Parent;  // a root of the scene when empty
  void Reflect(eng::Fields& f) { f("Size", Size)("Prefab", Prefab)("Parent", Parent); }
};

class ObjectPoolManager : public eng::Component {
  ENG_COMPONENT(ObjectPoolManager)
 public:
  static ObjectPoolManager* Instance() { return InstanceSlot<ObjectPoolManager>::Get(); }

  std::vector<PoolAndInstantiate> lstPool;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  // The pool of the template at PATH, or null.
  PrefabPool* Pool(const std::string& path);

 private:
  std::vector<std::unique_ptr<PrefabPool>> pools_;
};

}  // namespace game
