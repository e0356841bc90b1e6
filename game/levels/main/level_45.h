#pragma once
// Level 45: a busy fair on the town square seen from far off, and the goal is a teardrop. Among
// the happy crowd a little boy stands by the ice cream he dropped, his balloon drifting away; on
// his cheek hangs a tear too small to touch from here. Two fingers spread apart (the mouse wheel
// on a desktop, or Shift for a second finger) zoom the view in about the point between them, one
// finger pans it around the square, and only once the view is at most 8 units high from its
// centre (kTapSize) can the tear be tapped to pass.
//
// The view starts at least startSize high from its centre on every screen shape, well out of
// reach of the tear; zoom and pan follow the fingers whatever the frame rate and never show
// more than the start view. Leaving the level puts the cameras back as they were.
#include <string>

#include "engine/core/camera.h"
#include "game/levels/framework/finger_camera.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameController_Lv45 : public LevelScript {
  ENG_COMPONENT(GameController_Lv45)
 public:
  static constexpr float kTapSize = 8.0f;  // the tear takes taps while the view is this size or less

  eng::Ref<eng::GameObject> GiotNuocMat;  // the teardrop; the target
  float minZoom = 5;     // the smallest orthographic size: the most zoomed in
  float maxZoom = 0;     // the largest: the start size, set before the first frame
  float startSize = 11;  // the view starts at least this size, whatever the screen's own fit
  std::string closeSfx;  // plays each time the view comes close enough for the tear

  float minPosX = 0, maxPosX = 0, minPosY = 0, maxPosY = 0;  // the pan bounds of the current size
  float newSize = 0;
  eng::Vec3 newPos{};
  eng::Ref<eng::Camera> gameCamera, UICamera;
  float originalWidth = 0, originalHeight = 0;  // the start view, in world units
  float currentWidth = 0, currentHeight = 0;
  eng::Ref<Tap> GiotNuocMat_tap;
  bool isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The steps of a frame, in their order.
  void ZoomCamera();
  void MoveCamera();
  void CheckWin();

 private:
  // Puts the cameras at XY and SIZE, keeping the view inside the start view.
  void PlaceView(eng::Vec2 xy, float size);
  void UpdateBounds(float size);

  FingerCamera cameras_;  // taken before the first frame, put back when the level goes
  bool wasClose_ = false;  // the view was close enough for the tear last frame
};

}  // namespace game
