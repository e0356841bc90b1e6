/*
 * Walks the scene trees depth first and splits what is to be drawn into world and interface lists,
 * then sorts each. The sorts are stable, so the order of collection settles ties and must not be
 * disturbed in between.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/render/render_context.h"

namespace eng {

namespace {

void Collect(GameObject& object, bool belowInterface, DrawLists& out) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  bool drawsChildren = false;
  bool interface = false;
  for (Renderable* r : object.GetComponents<Renderable>()) {
    // Skipped before the subtree test, so a disabled canvas that is not drawn when disabled does
    // not hide its children from the walk.
    if (!r->Enabled() && !r->DrawnWhenDisabled()) continue;
    if (dynamic_cast<DrawsSubtree*>(r)) drawsChildren = true;
    if (r->IsInterface()) {
      interface = true;
      // Only ancestors count here, so two interface components on the same object are both listed.
      // World renderables below an interface one are still collected.
      if (!belowInterface) out.interface.push_back(r);
    } else {
      out.world.push_back(r);
    }
  }
  if (drawsChildren) return;
  for (GameObject* child : object.Children()) Collect(*child, belowInterface || interface, out);
}

}  // namespace

DrawLists CollectRenderables(Engine& engine) {
  DrawLists lists;
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (GameObject* root : scene->Roots()) Collect(*root, false, lists);
  return lists;
}

std::vector<Renderable*> WorldDrawOrder(std::span<Renderable* const> world, const Camera& camera) {
  struct Keyed {
    Renderable* r;
    float z;
  };
  std::vector<Keyed> seen;
  // Room for every renderable, though the layer test may drop some; z is read once here instead of
  // in each comparison.
  seen.reserve(world.size());
  for (Renderable* r : world)
    if (camera.Sees(r->Object().Layer())) seen.push_back({r, r->GetTransform().Position().z});
  // With equal layer and order, z 5 is drawn before z 2, so the nearer one ends up on top.
  std::stable_sort(seen.begin(), seen.end(), [](const Keyed& a, const Keyed& b) {
    if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    return a.z > b.z;
  });
  std::vector<Renderable*> out;
  out.reserve(seen.size());
  for (const Keyed& k : seen) out.push_back(k.r);
  return out;
}

void SortInterface(std::vector<Renderable*>& interface) {
  std::stable_sort(interface.begin(), interface.end(),
                   [](const Renderable* a, const Renderable* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace eng
