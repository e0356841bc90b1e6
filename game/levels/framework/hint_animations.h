#pragma once
// Every hint animation as one row of data: how often its cycle repeats, which hint object it shows
// where, and the motions of one cycle. The level root's hint player reads nothing else, so a new
// hint type is a new row.
#include <optional>
#include <vector>

#include "engine/scene/fields.h"
#include "game/levels/framework/hint_anchors.h"
#include "game/levels/framework/hint_type.h"

namespace game {

class Hand;

// Where a hint object appears: on an anchor, at the stage's point for phone icons, or at the
// world origin (no anchor).
struct HintPlace {
  HintAnchor anchor = nullptr;
  bool iconPoint = false;
};

// One motion of a hint object; each starts when the one before it completes.
struct HintMotion {
  enum class Kind {
    MoveTo,         // to ANCHOR in SECONDS
    JumpTo,         // to ANCHOR at once
    MoveXBy,        // the x coordinate by AMOUNT from where it is, in SECONDS
    MoveXFrom,      // the x coordinate to ANCHOR's x + AMOUNT, in SECONDS
    TiltTo,         // a turn about the x axis to AMOUNT degrees, in SECONDS
    ScaleHeightTo,  // the height scale to AMOUNT, in SECONDS
    BecomeShakeIcon,  // the hand gives way to the shaking-phone icon until the next cycle
  };
  Kind kind;
  HintAnchor anchor = nullptr;
  float amount = 0;
  float seconds = 0;
};

// A hint object: the Hand template it is made from, where, and what it does in one cycle.
struct HintObject {
  eng::TemplateRef Hand::*picture;
  HintPlace from;
  std::vector<HintMotion> motions;
  bool mirrored = false;  // turned half a turn about the vertical axis
};

struct HintAnimation {
  HintType type;
  float period;  // seconds between the starts of two cycles; 0: placed once and left still
  HintObject hand;
  std::optional<HintObject> hand_1 = std::nullopt;  // a second object, for the two-handed hints
  bool showsObject1 = false;         // the level's Object1 is shown with it
};

// The row of TYPE; every type has one.
const HintAnimation& HintAnimationOf(HintType type);

}  // namespace game
