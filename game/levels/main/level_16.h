#pragma once
// Level 16: a traffic light stands out of service with a bag pulled over its head, and its three
// lamps are bare. Pull the bag off, paint the red, yellow and green places from the three paint
// pots, then press the crossing's loud button: the light works and is found. Each step re-offers
// the hint for the next one.
#include <array>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/hint_type.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_16_hue.h"

namespace game {

class SingleLevelController;

class GameManager_Lv16 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv16)
 public:
  static constexpr float kClearDistance = 2.0f;  // the blockers this far from every place free them
  static constexpr float kPaintDistance = 1.0f;  // a blob this near its place is painted there
  static constexpr int kPlaces = 3;

  eng::Ref<eng::GameObject> Red, Yellow, Green;                    // the blobs
  eng::Ref<eng::GameObject> Red_Color, Yellow_Color, Green_Color;  // the pots
  eng::Ref<eng::GameObject> Circle_Pos_1, Circle_Pos_2;            // the blockers
  eng::Ref<eng::GameObject> Pos_1, Pos_2, Pos_3;                   // the places, on the board
  eng::Ref<eng::GameObject> Loud;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  // Where the finger brings each colour's blob onto its place, for the hint of that step.
  eng::Ref<eng::GameObject> Hint_Red, Hint_Yellow, Hint_Green;
  std::string beepSfx;  // the button's answer

  int state = 0;  // places painted so far
  eng::Ref<Hue> Red_hue, Yellow_hue, Green_hue;
  eng::Ref<Tap> Loud_tap;
  eng::Ref<Drag> Blocker_drag;  // on the parent of Circle_Pos_1
  bool m_isWin = false;
  bool m_isCleared = false;  // the hint has moved on from the blockers

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  bool PlacesAreClear() const;

 private:
  struct Colour {
    eng::Ref<eng::GameObject>* blob;
    eng::Ref<eng::GameObject>* place;
    eng::Ref<Hue>* hue;
    eng::Ref<eng::GameObject>* pot;
    eng::Ref<eng::GameObject>* hintPoint;
  };
  std::array<Colour, kPlaces> Colours();
  void Paint(const Colour& colour);
  // The hint for what is left to do: the next bare place's paint, or the loud button.
  void ReOfferHint();
  SingleLevelController* level = nullptr;
};

}  // namespace game
