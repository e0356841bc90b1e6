#pragma once
// The script of the test levels that prove the bot and the level framework together, end to end
// through the stage flow: optionally drop a face onto its place (it snaps there and is done),
// then make the finishing gesture (a tap, a double tap, or a tap on the finished face), and the
// found object is passed to target finding.
#include "engine/core/game_object.h"
#include "game/levels/framework/level_script.h"

namespace game {

class DoubleTap;
class Face;
class Tap;

class ProbeLevel : public LevelScript {
  ENG_COMPONENT(ProbeLevel)
 public:
  eng::Ref<Face> piece;
  eng::Ref<eng::GameObject> place;
  float snapDistance = 1;
  eng::Ref<Tap> tap;
  eng::Ref<DoubleTap> doubleTap;
  eng::Ref<eng::GameObject> found;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  bool Finished() const;
};

}  // namespace game
