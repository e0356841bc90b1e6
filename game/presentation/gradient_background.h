#pragma once
// A colour theme for the background, picked at random before the first frame: the camera's
// clear colour and the skyline's tint come from one pair of the list.
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/record_fields.h"
#include "game/core/instance_slot.h"

namespace game {

struct ColorPair {
  eng::Color CameraColor;
  eng::Color SkylineColor;
  void Reflect(eng::Fields& f) { f("CameraColor", CameraColor)("SkylineColor", SkylineColor); }
};

class GradientBackground : public eng::Component {
  ENG_COMPONENT(GradientBackground)
 public:
  static GradientBackground* Instance() { return InstanceSlot<GradientBackground>::Get(); }

  std::vector<ColorPair> colorPairs;
  eng::Ref<eng::Camera> bgCamera;
  eng::Ref<eng::SpriteRenderer> skyline;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Another pair at random; nothing with an empty list.
  void ChangeColor();
};

}  // namespace game
