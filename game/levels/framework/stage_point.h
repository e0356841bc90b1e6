#pragma once
// One space for things that cross between the stage and the interface: the world units of the
// game camera. A world object is where its transform says; an interface object (inside a canvas)
// is at the world point under its pivot on screen. A found object can so fly into a goal icon of
// the in-game bar, and a goal icon onto the win screen, whichever space each lives in.
#include "engine/core/math.h"
#include "engine/tween/tweens.h"

namespace eng {
class Canvas;
class GameObject;
}

namespace game::stage_point {

// Points are planar: every object keeps its own depth.
eng::Vec2 Of(const eng::GameObject& object);
void Place(eng::GameObject& object, eng::Vec2 at);
// Puts the pivot of OBJECT, an interface object drawn by CANVAS, at the canvas point AT.
void PlaceInCanvas(eng::GameObject& object, const eng::Canvas& canvas, eng::Vec2 at);
// A straight move of Of(OBJECT) to AT, from where it is when the tween starts.
eng::TweenHandle Move(eng::GameObject& object, eng::Vec2 at, float seconds);

}  // namespace game::stage_point
