/*
 * Finds the object under a pointer and delivers the pointer's messages to it. Route hit-tests
 * once, at the press, and records the result in held_ by finger id; drags and the release then go
 * through Holding, with no further hit test. Wheel steps use the same hit test but leave held_
 * alone.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <tuple>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/input/pointer_raycaster.h"
#include "engine/input/wheel_receiver.h"
#include "engine/physics/broadcast.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/scene_order.h"

namespace eng {

void PointerRouter::AddRaycaster(PointerRaycaster* raycaster) {
  // Null and repeated registrations are ignored. The list keeps plain pointers, so remove a
  // raycaster before destroying it.
  if (raycaster && std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
    raycasters_.push_back(raycaster);
}

void PointerRouter::RemoveRaycaster(PointerRaycaster* raycaster) { std::erase(raycasters_, raycaster); }

GameObject* PointerRouter::HitTest(Vec2 screen) {
  // Sorting a copy keeps raycasters_ in registration order, which the stable sort uses to settle
  // equal priorities.
  std::vector<PointerRaycaster*> ordered = raycasters_;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const PointerRaycaster* a, const PointerRaycaster* b) { return a->Priority() > b->Priority(); });
  for (PointerRaycaster* r : ordered)
    if (GameObject* hit = r->Raycast(screen)) return hit;
  return HitWorld(screen);
}

bool PointerRouter::SendWheel(Vec2 screen, float steps) {
  for (GameObject* o = HitTest(screen); o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* receiver = dynamic_cast<WheelReceiver*>(c.get()); receiver && c->Enabled() && receiver->OnWheel(steps))
        return true;
  return false;
}

GameObject* PointerRouter::HitWorld(Vec2 screen) {
  Camera* camera = engine_.MainCamera();
  if (!camera) return nullptr;
  struct Candidate {
    GameObject* object;
    float z;
    int sortingLayer, sortingOrder;
    std::vector<int> sceneOrder;
  };
  std::vector<Candidate> candidates;
  for (Collider* c : engine_.GetPhysics().OverlapPointAll(camera->ScreenToWorld(screen))) {
    GameObject& o = c->Object();
    if (!camera->Sees(o.Layer())) continue;
    const Renderable* r = o.GetComponent<Renderable>();
    // An object without a Renderable competes as layer 0, order 0.
    candidates.push_back({&o, o.GetTransform().Position().z, r ? r->sortingLayer : 0, r ? r->sortingOrder : 0,
                          SceneOrderKey(o)});
  }
  // x and y swap places in the fields where the larger value wins. With equal z, and layer 2 for x
  // against 0 for y, the tuples compare 0 < 2 at the layer, so x comes first.
  auto front = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    // Nearer, then higher layer, then higher order, then later in the scene comes first.
    return std::tie(x.z, y.sortingLayer, y.sortingOrder, y.sceneOrder) <
           std::tie(y.z, x.sortingLayer, x.sortingOrder, x.sceneOrder);
  });
  return front == candidates.end() ? nullptr : front->object;
}

PointerEvent PointerRouter::MakeEvent(const Touch& touch) const {
  PointerEvent e;
  e.pointerId = touch.fingerId;
  e.screenPosition = touch.position;
  if (Camera* camera = engine_.MainCamera())
    e.worldPosition = Vec3(camera->ScreenToWorld(touch.position), camera->GetTransform().Position().z);
  return e;
}

void PointerRouter::Route(const Touch& touch, bool pressed, bool released) {
  if (pressed) {
    GameObject* target = HitTest(touch.position);
    // Stored before the broadcast, so Holding already names the target inside OnPointerDown. A
    // press on nothing stores an empty reference, and later drags find no target.
    held_[touch.fingerId] = Ref<GameObject>(target);
    if (target) {
      PointerEvent e = MakeEvent(touch);
      Broadcast(*target, [&](Component& c) { c.OnPointerDown(e); });
    }
  } else if (!released) {
    if (GameObject* target = Holding(touch.fingerId)) {
      if (!target->ActiveInHierarchy()) {
        held_.erase(touch.fingerId);  // hidden while held: let go, so showing it again resumes no drag
      } else {
        PointerEvent e = MakeEvent(touch);
        Broadcast(*target, [&](Component& c) { c.OnPointerDrag(e); });
      }
    }
  }
  // Also reached after a press in the same frame: the target then gets down and up with no drag
  // between. The entry is erased after the broadcast, so OnPointerUp handlers still run while it
  // is held.
  if (released) {
    if (GameObject* target = Holding(touch.fingerId)) {
      PointerEvent e = MakeEvent(touch);
      Broadcast(*target, [&](Component& c) { c.OnPointerUp(e); });
    }
    held_.erase(touch.fingerId);
  }
}

GameObject* PointerRouter::Holding(int pointerId) const {
  auto it = held_.find(pointerId);
  if (it == held_.end()) return nullptr;
  GameObject* o = it->second.Get();
  return o && !o->IsDestroyed() ? o : nullptr;
}

}  // namespace eng
