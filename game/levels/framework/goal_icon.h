#pragma once
// The parts of a goal icon that target finding changes: a frame with an idle animation and a
// picture. Each part is an interface image or a sprite; whichever the object carries is changed.
#include "engine/assets/asset_library.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace eng {
class GameObject;
}

namespace game::goal_icon {

inline constexpr eng::Color kFoundYellow{1, 0.92156863f, 0.015686275f, 1};

void SetPicture(eng::GameObject& part, const eng::AssetRef<eng::Sprite>& sprite);
void SetColor(eng::GameObject& part, eng::Color color);
// Stops whatever moves the frame while it waits (its animator and its tweens).
void StopIdle(eng::GameObject& frame);
// The I-th child, or nullptr.
eng::GameObject* Child(const eng::GameObject& icon, int i);

// The interface's own world units: the design resolution lays its 1920 canvas units over the 16
// world units of the stage, and every screen shape keeps the canvas 1920 units high.
inline constexpr float kCanvasUnitsPerWorldUnit = 120;
// Where PART of a goal icon is on the interface: its pivot in canvas units, in the interface's
// world units, the same on every screen shape whatever the game camera does. Off a screen-space
// interface, its world position.
eng::Vec2 InterfacePoint(const eng::GameObject& part);

}  // namespace game::goal_icon
