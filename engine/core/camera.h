#pragma once
// An orthographic camera looking down the z axis. Its orthographic size is half the visible height
// in world units; the visible width follows the screen's shape. Smaller z is nearer the viewer.
#include "engine/core/component.h"

namespace eng {

class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  float orthographicSize = 8;
  Color background{0.1f, 0.1f, 0.12f, 1};
  bool clearBackground = true;
  int depth = 0;                // cameras draw in increasing depth
  unsigned cullingMask = ~0u;   // bit per object layer
  bool isMain = false;          // the camera pointer positions are converted through

  void Reflect(Fields& f) override;

  Vec2 ScreenSize() const;                 // pixels
  float Aspect() const;                    // width / height
  float HalfWidth() const { return orthographicSize * Aspect(); }
  // Screen pixels (origin top-left, y down) to world (y up) and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  float PixelsPerUnit() const { return ScreenSize().y / (2 * orthographicSize); }
  bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }
};

}  // namespace eng
