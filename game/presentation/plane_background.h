#pragma once
// A colour theme for a plane backdrop: one pair of the list, picked at random, tints the plane
// and shows its sprite in the background renderer; before the first frame when autoStart is set.
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/record_fields.h"
#include "game/core/instance_slot.h"
#include "game/presentation/plane_mesh.h"

namespace game {

struct SpriteColorPair {
  eng::AssetRef<eng::Sprite> Sprite;
  eng::Color PlaneColor;
  void Reflect(eng::Fields& f) { f("Sprite", Sprite)("PlaneColor", PlaneColor); }
};

class PlaneBackground : public eng::Component {
  ENG_COMPONENT(PlaneBackground)
 public:
  static PlaneBackground* Instance() { return InstanceSlot<PlaneBackground>::Get(); }

  std::vector<SpriteColorPair> colorSpritePairs;
  eng::Ref<PlaneMesh> planeMesh;
  eng::Ref<eng::SpriteRenderer> background;
  bool autoStart = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Another pair at random; nothing with an empty list.
  void ChangeColor();
};

}  // namespace game
