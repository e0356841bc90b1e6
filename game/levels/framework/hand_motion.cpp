/*
 * Records a hand's motions as a list of functions and later runs them one after another. The
 * builder methods just append to the list and return the same object for chaining; nothing touches
 * a hand until Play. A motion that takes time hands its continuation to a tween and returns true,
 * while an instant one does its work and returns false, and Play's chain uses that result to
 * decide whether to wait.
 */
#include "game/levels/framework/hand_motion.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

// A tween of one float of the hand, read when the tween starts.
template <class Get, class Set>
bool Tween(eng::GameObject& hand, std::function<void()> next, Get get, Set set, float to, float seconds) {
  hand.GetEngine().GetTweens().To<float>(&hand, get, set, to, seconds).OnComplete(std::move(next));
  return true;
}

}  // namespace

HandMotion& HandMotion::MoveTo(eng::Vec3 world, float seconds) {
  motions_.push_back([world, seconds](eng::GameObject& hand, std::function<void()> next) {
    hand.GetEngine().GetTweens().Move(&hand, world, seconds).OnComplete(std::move(next));
    return true;
  });
  return *this;
}

HandMotion& HandMotion::JumpTo(eng::Vec3 world) {
  // The continuation is left uncalled on purpose: returning false already makes the chain go on,
  // and calling it too would run the remaining motions twice.
  motions_.push_back([world](eng::GameObject& hand, std::function<void()>) {
    hand.GetTransform().SetPosition(world);
    return false;
  });
  return *this;
}

HandMotion& HandMotion::MoveXBy(float dx, float seconds) {
  motions_.push_back([dx, seconds](eng::GameObject& hand, std::function<void()> next) {
    // Read when the motion starts, not when it is recorded, so successive steps add up: from x 0,
    // steps of -1 and 2 end at 1.
    const eng::Vec3 p = hand.GetTransform().Position();
    hand.GetEngine().GetTweens().Move(&hand, {p.x + dx, p.y, p.z}, seconds).OnComplete(std::move(next));
    return true;
  });
  return *this;
}

HandMotion& HandMotion::MoveXTo(float x, float seconds) {
  motions_.push_back([x, seconds](eng::GameObject& hand, std::function<void()> next) {
    eng::Transform* t = &hand.GetTransform();
    return Tween(
        hand, std::move(next), [t] { return t->Position().x; },
        [t](float v) {
          eng::Vec3 p = t->Position();
          t->SetPosition({v, p.y, p.z});
        },
        x, seconds);
  });
  return *this;
}

HandMotion& HandMotion::TiltTo(float degrees, float seconds) {
  motions_.push_back([degrees, seconds](eng::GameObject& hand, std::function<void()> next) {
    eng::Transform* t = &hand.GetTransform();
    // The angle is not stored but recovered from the height scale: a scale of 0.643 reads as about
    // 50 degrees, and a scale of 1 as 0. The clamp keeps acos within its domain. This expects a
    // hand whose upright height scale is 1; one at 0.5 would read as already tilted by 60 degrees.
    return Tween(
        hand, std::move(next),
        [t] { return std::acos(std::clamp(t->LocalScale().y, -1.0f, 1.0f)) * eng::kRadToDeg; },
        [t](float deg) {
          eng::Vec3 s = t->LocalScale();
          t->SetLocalScale({s.x, std::cos(deg * eng::kDegToRad), s.z});
        },
        degrees, seconds);
  });
  return *this;
}

// Writes the same height scale that TiltTo reads its angle from, so mixing the two in one chain
// carries the scale over.
HandMotion& HandMotion::ScaleHeightTo(float height, float seconds) {
  motions_.push_back([height, seconds](eng::GameObject& hand, std::function<void()> next) {
    eng::Transform* t = &hand.GetTransform();
    return Tween(
        hand, std::move(next), [t] { return t->LocalScale().y; },
        [t](float v) {
          eng::Vec3 s = t->LocalScale();
          t->SetLocalScale({s.x, v, s.z});
        },
        height, seconds);
  });
  return *this;
}

HandMotion& HandMotion::Then(std::function<void(eng::GameObject&)> call) {
  motions_.push_back([call = std::move(call)](eng::GameObject& hand, std::function<void()>) {
    call(hand);
    return false;
  });
  return *this;
}

void HandMotion::Play(eng::GameObject& hand) const {
  // The chain keeps its own copy of the motions and a weak hold on the hand.
  struct Chain : std::enable_shared_from_this<Chain> {
    std::vector<Motion> motions;
    eng::Ref<eng::GameObject> hand;
    // Runs instant motions in a row and leaves at the first one that must wait. For move, jump,
    // move: From(0) starts the first tween and returns; its completion calls From(1), which jumps
    // and goes straight on to start the last move.
    void From(size_t i) {
      for (; i < motions.size(); ++i) {
        if (!hand || hand->IsDestroyed()) return;
        // Once Play has returned, the pending completion callback is what keeps the chain alive.
        auto self = shared_from_this();
        if (motions[i](*hand, [self, i] { self->From(i + 1); })) return;
      }
    }
  };
  auto chain = std::make_shared<Chain>();
  chain->motions = motions_;
  chain->hand.Reset(&hand);
  chain->From(0);
}

}  // namespace game
