/*
 * Builds each solution step into a small state machine that is ticked once per frame and drives
 * Fingers. Simple pieces (an instant action, a frame count, a delay, a travelling finger) are
 * chained by Sequence into taps, drags, holds and scratches, while Pinch and WaitFor are gestures
 * of their own. Targets are captured when a gesture is built but resolved to pixels only when the
 * piece using them first runs, so objects moved or created by earlier steps are found where they
 * are then. Each gesture object keeps its own progress and is good for one run.
 */
#include "game/autoplay/gestures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/tolerance.h"

namespace game::autoplay {

namespace {

constexpr int kTapFrames = 2;            // a finger's quick tap stays down about 33 ms
constexpr float kDoubleTapGap = 0.15f;   // between the taps of a double tap
constexpr float kPinchNear = 120, kPinchFar = 480;  // finger separation in pixels
constexpr float kScratchRowGap = 0.3f;   // world units between the rows a scratch rubs
constexpr eng::Vec2 kDefaultScratchArea{2, 2};

using Gestures = std::vector<std::unique_ptr<Gesture>>;

// Parts done one after another; parts that finish at once let the next begin in the same frame.
class Sequence : public Gesture {
 public:
  explicit Sequence(Gestures parts) : parts_(std::move(parts)) {}
  bool Tick(Fingers& fingers) override {
    // The index survives between ticks, so a part that returned false is resumed next frame and a
    // finished part isn't ticked again. An empty sequence is complete at once.
    while (next_ < parts_.size()) {
      if (!parts_[next_]->Tick(fingers)) return false;
      ++next_;
    }
    return true;
  }

 private:
  Gestures parts_;
  size_t next_ = 0;
};

class Instant : public Gesture {
 public:
  explicit Instant(std::function<void(Fingers&)> act) : act_(std::move(act)) {}
  bool Tick(Fingers& fingers) override {
    act_(fingers);
    return true;
  }

 private:
  std::function<void(Fingers&)> act_;
};

class Frames : public Gesture {
 public:
  explicit Frames(int count) : left_(count) {}
  // Returns false COUNT times and true on the tick after. In a tap the press and the first false
  // share a frame, so with a count of 2 the lift comes two frames after the press.
  bool Tick(Fingers&) override { return left_-- <= 0; }

 private:
  int left_;
};

class Seconds : public Gesture {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  bool Tick(Fingers& fingers) override {
    if (start_ < 0) start_ = fingers.Now();
    // The tolerance keeps rounding in the summed frame times from costing an extra frame when the
    // wait ends right on a frame.
    return fingers.Now() >= start_ + seconds_ - eng::kTimeTolerance;
  }

 private:
  float seconds_;
  double start_ = -1;
};

// Progress from 0 to 1 over SECONDS of game time, from the first tick.
class Timeline {
 public:
  explicit Timeline(float seconds) : seconds_(seconds) {}
  float At(const Fingers& fingers) {
    if (start_ < 0) start_ = fingers.Now();
    // A zero duration is complete at once, which also avoids dividing by zero below.
    if (seconds_ <= 0) return 1;
    return std::clamp(static_cast<float>((fingers.Now() - start_) / seconds_), 0.0f, 1.0f);
  }

 private:
  float seconds_;
  double start_ = -1;
};

// A held finger travelling along screen points given when it starts, at an even speed.
class Travel : public Gesture {
 public:
  using Path = std::function<std::vector<eng::Vec2>(Fingers&)>;
  Travel(int finger, Path path, float seconds) : finger_(finger), path_(std::move(path)), time_(seconds) {}
  bool Tick(Fingers& fingers) override {
    // An empty list marks the first tick. The path is worked out once here, so a target that moves
    // later isn't followed. The finger's present position is put in front, so the travel starts
    // where the finger was pressed or last moved to.
    if (points_.empty()) {
      points_ = path_(fingers);
      points_.insert(points_.begin(), fingers.Position(finger_));
      for (size_t i = 1; i < points_.size(); ++i) length_ += (points_[i] - points_[i - 1]).Length();
    }
    const float t = time_.At(fingers);
    fingers.Move(finger_, PointAt(t * length_));
    return t >= 1;
  }

 private:
  // Walks the segments, using up DISTANCE as it goes. For points (0, 0), (100, 0), (100, 50) the
  // length is 150; at t = 0.8 the distance is 120, the first segment takes 100, and the remaining
  // 20 gives (100, 20).
  eng::Vec2 PointAt(float distance) const {
    for (size_t i = 1; i < points_.size(); ++i) {
      const float segment = (points_[i] - points_[i - 1]).Length();
      // Coincident points make a zero-length segment, which must be skipped or the division would
      // fail. A scratch has one at its start, as the finger is pressed on the first row's first
      // point.
      if (distance <= segment && segment > 0) return points_[i - 1] + (points_[i] - points_[i - 1]) * (distance / segment);
      distance -= segment;
    }
    // Reached when rounding leaves a little distance over, or when all points coincide.
    return points_.back();
  }

  int finger_;
  Path path_;
  Timeline time_;
  std::vector<eng::Vec2> points_;
  float length_ = 0;
};

// Two fingers either side of a centre, spreading apart or closing in.
class Pinch : public Gesture {
 public:
  Pinch(Target at, bool spread, float seconds) : at_(std::move(at)), spread_(spread), time_(seconds) {}
  bool Tick(Fingers& fingers) override {
    // The first tick only presses. The timeline starts on the next one, so the game gets a frame
    // with both fingers down at their starting separation.
    if (!started_) {
      centre_ = fingers.ScreenOf(at_);
      Place(fingers, 0, /*down=*/true);
      started_ = true;
      return false;
    }
    // Lifting waits one tick after the final position, so that position is seen for a frame with
    // the fingers still down.
    if (done_) {
      fingers.Up(0);
      fingers.Up(1);
      return true;
    }
    const float t = time_.At(fingers);
    Place(fingers, t, /*down=*/false);
    done_ = t >= 1;
    return false;
  }

 private:
  void Place(Fingers& fingers, float t, bool down) const {
    const float from = spread_ ? kPinchNear : kPinchFar, to = spread_ ? kPinchFar : kPinchNear;
    // HALF is each finger's distance from the centre. Spreading at t = 0.5 gives a separation of
    // 120 + 360 * 0.5 = 300, so the fingers sit 150 pixels to the left and right.
    const eng::Vec2 half{(from + (to - from) * t) * 0.5f, 0};
    for (int finger : {0, 1}) {
      const eng::Vec2 p = finger == 0 ? centre_ - half : centre_ + half;
      if (down) fingers.Down(finger, p);
      else fingers.Move(finger, p);
    }
  }

  Target at_;
  bool spread_;
  Timeline time_;
  eng::Vec2 centre_{};
  bool started_ = false, done_ = false;
};

// Until the object at PATH is there and shown.
class WaitFor : public Gesture {
 public:
  explicit WaitFor(std::string path) : path_(std::move(path)) {}
  // Looks the object up afresh each tick, since it may not exist yet. There is no deadline here,
  // so an object that never shows keeps the gesture unfinished.
  bool Tick(Fingers& fingers) override {
    const eng::GameObject* o = fingers.Find(path_);
    return o && o->ActiveInHierarchy();
  }

 private:
  std::string path_;
};

std::unique_ptr<Gesture> Do(std::function<void(Fingers&)> act) { return std::make_unique<Instant>(std::move(act)); }
std::unique_ptr<Gesture> Press(int finger, Target at) {
  // The target is copied into the action because the step it came from need not outlive the
  // gesture.
  return Do([finger, at](Fingers& f) { f.Down(finger, f.ScreenOf(at)); });
}
std::unique_ptr<Gesture> Lift(int finger) {
  return Do([finger](Fingers& f) { f.Up(finger); });
}
std::unique_ptr<Gesture> MoveTo(int finger, Target to, float seconds) {
  return std::make_unique<Travel>(finger, [to](Fingers& f) { return std::vector<eng::Vec2>{f.ScreenOf(to)}; }, seconds);
}
std::unique_ptr<Gesture> Wait(float seconds) { return std::make_unique<Seconds>(seconds); }

template <class... Parts>
std::unique_ptr<Gesture> InTurn(Parts... parts) {
  // Gestures are held by unique_ptr, which an initializer list can't move from, so the parts are
  // pushed one by one, in argument order.
  Gestures list;
  (list.push_back(std::move(parts)), ...);
  return std::make_unique<Sequence>(std::move(list));
}

std::unique_ptr<Gesture> QuickTap(const Target& at) {
  return InTurn(Press(0, at), std::make_unique<Frames>(kTapFrames), Lift(0));
}

// The area a scratch rubs: as given, else the drawing of the object it names, else a default.
eng::Vec2 ScratchArea(Fingers& f, const Target& at, std::optional<eng::Vec2> size) {
  if (size) return *size;
  // An object without a sprite reports a zero size and so falls through to the default area.
  if (!at.object.empty())
    if (const eng::GameObject* o = f.Find(at.object))
      if (eng::Vec2 drawn = f.DrawnSize(*o); drawn.x > 0) return drawn;
  return kDefaultScratchArea;
}

// Rows back and forth over the area of AT, top to bottom, as a thumb rubs a scratch card.
std::unique_ptr<Gesture> Scratch(const Target& at, std::optional<eng::Vec2> size, float seconds) {
  // Presses at the top left corner: ScreenShift flips y, so a positive half height goes up.
  auto corner = [at, size](Fingers& f) {
    const eng::Vec2 area = ScratchArea(f, at, size);
    f.Down(0, f.ScreenOf(at) + f.ScreenShift({-area.x * 0.5f, area.y * 0.5f}));
  };
  auto rows = [at, size](Fingers& f) {
    const eng::Vec2 area = ScratchArea(f, at, size), centre = f.ScreenOf(at);
    // Enough rows to keep them no further apart than the gap. A height of 2 gives ceil(6.67) + 1 =
    // 8 rows, 2 / 7 = 0.29 units apart. The minimum of 2 keeps count - 1 from being zero below.
    const int count = std::max(2, static_cast<int>(std::ceil(area.y / kScratchRowGap)) + 1);
    std::vector<eng::Vec2> points;
    for (int row = 0; row < count; ++row) {
      const float y = area.y * (0.5f - static_cast<float>(row) / static_cast<float>(count - 1));
      // Even rows run left to right and odd rows back, so each row starts straight below the end
      // of the one before.
      const float from = row % 2 == 0 ? -0.5f : 0.5f;
      points.push_back(centre + f.ScreenShift({area.x * from, y}));
      points.push_back(centre + f.ScreenShift({-area.x * from, y}));
    }
    return points;
  };
  return InTurn(Do(corner), std::make_unique<Travel>(0, rows, seconds), Lift(0));
}

}  // namespace

std::unique_ptr<Gesture> MakeGesture(const Step& step) {
  using Kind = Step::Kind;
  // Steps such as release, wait and shake carry no target, so index 0 can't be read
  // unconditionally.
  const Target first = step.at.empty() ? Target{} : step.at[0];
  switch (step.kind) {
    case Kind::Tap: return QuickTap(first);
    case Kind::DoubleTap: return InTurn(QuickTap(first), Wait(kDoubleTapGap), QuickTap(first));
    case Kind::Press: return Press(step.finger, first);
    case Kind::MoveTo: return MoveTo(step.finger, first, step.seconds);
    case Kind::Release: return Lift(step.finger);
    case Kind::Drag:
      // The single-frame pauses let the game see the finger resting at the start before it moves,
      // and at the destination before it lifts. The second target is indexed unchecked; the
      // solution reader gives a drag two.
      return InTurn(Press(0, first), std::make_unique<Frames>(1), MoveTo(0, step.at[1], step.seconds),
                    std::make_unique<Frames>(1), Lift(0));
    case Kind::Hold: return InTurn(Press(0, first), Wait(step.seconds), Lift(0));
    case Kind::TwoFingerHold: return InTurn(Press(0, first), Press(1, step.at[1]), Wait(step.seconds), Lift(0), Lift(1));
    case Kind::Pinch: return std::make_unique<Pinch>(first, step.spread, step.seconds);
    case Kind::Shake:
      return InTurn(Do([](Fingers& f) { f.Shake(true); }), Wait(step.seconds), Do([](Fingers& f) { f.Shake(false); }));
    case Kind::Tilt: {
      const eng::Vec3 g = step.tilt;
      // Ending on the same vector as Fingers' rest position also clears its tilted flag.
      return InTurn(Do([g](Fingers& f) { f.Tilt(g); }), Wait(step.seconds), Do([](Fingers& f) { f.Tilt({0, -1, 0}); }));
    }
    case Kind::Scratch: return Scratch(first, step.size, step.seconds);
    case Kind::Wait: return Wait(step.seconds);
    case Kind::WaitFor: return std::make_unique<WaitFor>(first.object);
  }
  return Wait(0);
}

}  // namespace game::autoplay
