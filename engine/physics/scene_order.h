#pragma once
// Where an object stands in the order the scene tree lists (and draws) objects: the active scene's
// roots, then the persistent scene's, each depth first. Later in this order is drawn later, on top.
#include <vector>

namespace eng {

class GameObject;

// Keys compare lexicographically (operator<); a parent comes before its children.
std::vector<int> SceneOrderKey(const GameObject& object);

}  // namespace eng
