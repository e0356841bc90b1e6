#pragma once
// A panel a level opens over its scene (a treadmill's control panel, a safe's keypad): its
// backdrop is a world-space canvas drawn above the scene, and it takes touches through its own
// colliders (the panel's body and its buttons). The stage has one camera: a world-space canvas is
// drawn in its world pass, which is the view the interface camera would give it (CameraController
// keeps the two the same size). While it is open the colliders of the objects
// behind it are switched off, so nothing under the panel can be touched, and a press that lands
// on none of its own colliders (on another object, or on empty ground) closes it.
//
// A level script holds one as a member, names its parts and calls Open, Close and, each frame,
// PressedOutside.
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {
class Engine;
}

namespace game {

class LevelPopUp {
 public:
  eng::Ref<eng::GameObject> panel;              // shown while open, hidden while closed
  std::vector<eng::Ref<eng::GameObject>> own;   // the objects a press may land on without closing it
  std::string ownTag;  // and any object with this tag (the pieces of a puzzle), when not empty
  std::vector<eng::Ref<eng::GameObject>> behind;  // whose colliders are off while it is open

  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  // True on a frame where the first finger has just touched down, or the primary button has just
  // gone down, at a point where the front-most collider is none of OWN (or there is none): the
  // point is read through the game camera. Both presses are tested; either one counts. A press
  // the interface takes (the in-game bar) is not one. The back button (Escape) that no panel of
  // the interface answered counts as one too, and is taken.
  bool PressedOutside(eng::Engine& engine) const;
  // Closes the panel on such a press; true when it did.
  bool CloseOnPressOutside(eng::Engine& engine);

  // The colliders of the objects behind the panel, off while it is open and on again after.
  void DisableColliderWhenOpenPopUp() const { SetBehindColliders(false); }
  void EnableColliderWhenClosePopUp() const { SetBehindColliders(true); }

 private:
  bool IsOwn(const eng::GameObject* object) const;
  bool OutsideAt(eng::Engine& engine, eng::Vec2 screen) const;
  void SetBehindColliders(bool enabled) const;

  bool open_ = false;
};

}  // namespace game
