#pragma once
// What every tap and drag component does to the object a finger holds: the tap sound, a brief
// enlargement on press and back on release, a raised drawing order while held, and the flight
// back to where the object started.
#include <functional>

#include "engine/core/math.h"

namespace eng {
class GameObject;
struct PointerEvent;
}

namespace game::press_feedback {

inline constexpr float kScaleTime = 0.1f;

// Tap sound (optional) and a scale tween to (1.1, 1.1, 1).
void Press(eng::GameObject& object, bool sound = true);
// A scale tween back to (1, 1, 1).
void Release(eng::GameObject& object);

// The sorting order of the object's drawing (its first renderable); 0 when it draws nothing.
int SortingOrder(const eng::GameObject& object);
void SetSortingOrder(eng::GameObject& object, int order);

// The pointer's world point LIFT units higher, at depth Z: a held object drawn above the finger.
eng::Vec3 Lifted(const eng::PointerEvent& e, float lift, float z);

// A move tween to (HOME, current z) over SECONDS; DONE runs when it completes.
void ReturnTo(eng::GameObject& object, eng::Vec2 home, float seconds, std::function<void()> done = {});

}  // namespace game::press_feedback
