#pragma once
// A small skeleton for the runtime tests: a body with an arm and a face.
//   bones: root; body at (0, 1); arm on body at (1, 0), rotated 10°.
//   slots (back to front): body, arm, face (plain or happy).
//   skins: default, and "gold", which replaces only the body.
// Animations (arm angles are added to its setup 10°):
//   Wave    1 s: arm 30° → 90°, an event "tick" at 0 and 0.5.
//   Curve   2 s: arm 0° (inQuad) → 90° at 1 s → 30° at 2 s.
//   Hold30 / Hold90: arm held at 30° / 90°; Hold30 also lifts the body by 2.
//   Smile   1 s: face switches to happy at 0.5 s.
//   Shuffle 2 s: arm drawn at the back from 0.5 s, body in front from 1 s, setup order at 1.5 s.
//   Empty: no keys.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_loader.h"

namespace anim_test {

inline nlohmann::json SkeletonJson() {
  return nlohmann::json::parse(R"({
    "mix": 0.25,
    "bones": [
      {"name": "root"},
      {"name": "body", "y": 1},
      {"name": "arm", "parent": "body", "x": 1, "rotation": 10}
    ],
    "slots": [
      {"name": "body", "bone": "body", "attachment": "body"},
      {"name": "arm", "bone": "arm", "attachment": "arm"},
      {"name": "face", "bone": "body", "attachment": "plain"}
    ],
    "skins": {
      "default": {
        "body": {"body": "spr_body"},
        "arm": {"arm": {"sprite": "spr_arm", "x": 0.5}},
        "face": {"plain": "spr_plain", "happy": "spr_happy"}
      },
      "gold": {"body": {"body": "spr_body_gold"}}
    },
    "animations": {
      "Wave": {
        "bones": {"arm": {"rotate": [{"t": 0, "a": 30}, {"t": 1, "a": 90}]}},
        "events": [{"t": 0, "name": "tick"}, {"t": 0.5, "name": "tick"}]
      },
      "Curve": {
        "bones": {"arm": {"rotate": [{"t": 0, "a": 0, "curve": "inQuad"}, {"t": 1, "a": 90}, {"t": 2, "a": 30}]}}
      },
      "Hold30": {
        "duration": 1,
        "bones": {"arm": {"rotate": [{"a": 30}]}, "body": {"translate": [{"y": 2}]}}
      },
      "Hold90": {"duration": 1, "bones": {"arm": {"rotate": [{"a": 90}]}}},
      "Smile": {"duration": 1, "slots": {"face": {"attachment": [{"t": 0.5, "name": "happy"}]}}},
      "Shuffle": {
        "duration": 2,
        "drawOrder": [{"t": 0.5, "back": ["arm"]}, {"t": 1, "front": ["body"]}, {"t": 1.5}]
      },
      "Empty": {}
    }
  })");
}

inline std::shared_ptr<eng::SkeletonData> LoadSkeleton(const nlohmann::json& json = SkeletonJson(),
                                                       const eng::SpriteLookup& lookup = {}) {
  return eng::ReadSkeleton(json, "fixture", "fixture.json", lookup);
}

}  // namespace anim_test
