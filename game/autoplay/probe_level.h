#pragma once
// The script of the test levels that prove the bot and the level framework together, end to end
// through the stage flow: optionally drop a face onto its place (it snaps there and is done),
// then make the finishing gesture (a tap, a double tap, or a tap on the finished face), and the
// found object is passed to target finding.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class DoubleTap;
class Face;
class Tap;

class ProbeLevel : public eng::Component {
  ENG_COMPONENT(ProbeLevel)
 public:
  eng::Ref<Face> piece;
  eng::Ref<eng::GameObject> place;
  float snapDistance = 1;
  eng::Ref<Tap> tap;
  eng::Ref<DoubleTap> doubleTap;
  eng::Ref<eng::GameObject> found;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  bool m_isWin = false;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  bool Finished() const;
};

}  // namespace game
