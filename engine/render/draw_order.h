#pragma once
// Which renderables the renderer draws itself, and in what order.
#include <span>
#include <vector>

namespace eng {

class Camera;
class Engine;
class Renderable;

struct DrawLists {
  std::vector<Renderable*> world;      // IsInterface() false
  std::vector<Renderable*> interface;  // IsInterface() true
};

// Every enabled renderable on an active object, in scene order (the active scene's roots, then
// the persistent scene's, depth first). Left out: renderables below an object whose renderable
// draws its subtree (DrawsSubtree), and interface renderables below another interface renderable.
DrawLists CollectRenderables(Engine& engine);

// The world renderables CAMERA sees (by object layer), sorted by sorting layer, then sorting
// order, then farther z first, then scene order.
std::vector<Renderable*> WorldDrawOrder(std::span<Renderable* const> world, const Camera& camera);

// Interface renderables by sorting order, scene order among equals.
void SortInterface(std::vector<Renderable*>& interface);

}  // namespace eng
