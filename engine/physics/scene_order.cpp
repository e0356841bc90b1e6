/*
 * Climbs from the object to its root collecting sibling indices, appends 0 for the active scene or
 * 1 otherwise, then reverses, so scene and root compare first.
 */
#include "engine/physics/scene_order.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

std::vector<int> SceneOrderKey(const GameObject& object) {
  std::vector<int> key;
  const GameObject* root = &object;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    key.push_back(o->SiblingIndex());
    root = o;
  }
  key.push_back(root->GetScene() == &object.GetEngine().ActiveScene() ? 0 : 1);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace eng
