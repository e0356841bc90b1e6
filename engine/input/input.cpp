#include "engine/input/input.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

namespace {
using Kind = InputEvent::Kind;
constexpr Vec3 kAtRest{0, -1, 0};
// The key tables are indexed directly by scancode, so anything outside their range must be turned
// away first.
bool KnownKey(SDL_Scancode key) { return key >= 0 && key < SDL_NUM_SCANCODES; }
}  // namespace

Input::Input(Engine& engine) : engine_(engine), router_(engine) {}
Input::~Input() = default;

// ---- Feeding ---------------------------------------------------------------------------------

void Input::HandleEvent(const SDL_Event& event) {
  // Without an observer events go straight into the queue; with one they pass through Queue, so
  // that each is reported.
  if (!observer_) {
    translator_.Translate(event, engine_.ScreenSize(), queue_);
    return;
  }
  std::vector<InputEvent> events;
  translator_.Translate(event, engine_.ScreenSize(), events);
  for (const InputEvent& e : events) Queue(e);
}

void Input::Queue(const InputEvent& event) {
  queue_.push_back(event);
  // The next BeginFrame is the earliest that can apply this event, hence the next frame's number;
  // ReadDevice runs inside a frame and reports the current one.
  if (observer_) observer_->Queued(engine_.GetTime().frameCount + 1, event);
}

std::optional<Vec3> Input::ReadDevice() {
  std::optional<Vec3> reading = deviceReplaced_ ? replacedReading_ : accelerometer_.Read();
  // Only changes are reported, including a reading that appears or disappears.
  if (observer_ && reading != lastDeviceReading_) observer_->DeviceRead(engine_.GetTime().frameCount, reading);
  lastDeviceReading_ = reading;
  return reading;
}

void Input::InjectPointerDown(int id, Vec2 screen) { Queue(InputEvent::Pointer(Kind::PointerDown, id, screen)); }
void Input::InjectPointerMove(int id, Vec2 screen) { Queue(InputEvent::Pointer(Kind::PointerMove, id, screen)); }
void Input::InjectPointerUp(int id, Vec2 screen) { Queue(InputEvent::Pointer(Kind::PointerUp, id, screen)); }
void Input::InjectSecondaryDown(Vec2 screen) { Queue(InputEvent::Secondary(Kind::SecondaryDown, screen)); }
void Input::InjectSecondaryUp(Vec2 screen) { Queue(InputEvent::Secondary(Kind::SecondaryUp, screen)); }
void Input::InjectKeyDown(SDL_Scancode key) { Queue(InputEvent::Key(Kind::KeyDown, key)); }
void Input::InjectKeyUp(SDL_Scancode key) { Queue(InputEvent::Key(Kind::KeyUp, key)); }
void Input::InjectWheel(float steps) { Queue(InputEvent::Wheel(steps)); }
void Input::InjectBack() { Queue(InputEvent::Back()); }
void Input::SetAcceleration(Vec3 g) { Queue(InputEvent::Acceleration(g)); }

// ---- The frame -------------------------------------------------------------------------------

void Input::BeginFrame() {
  ++frames_;
  // A lifted pointer stays in the list for the rest of its frame, so that the game and the router
  // can see the release; it goes here.
  std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
  for (Pointer& p : pointers_) {
    p.frameStart = p.touch.position;
    p.touch.phase = TouchPhase::Stationary;
    p.pressed = false;
  }
  for (Button& b : buttons_) b.down = b.up = false;
  keysDown_.reset();
  keysUp_.reset();
  back_ = backTaken_ = false;

  // Remembered so that a pinch started by this frame's wheel spends one frame at its landing place
  // before it moves.
  const bool pinchWasActive = pinch_.Active();
  // Stops at the first event that must wait. For press, release, press in one frame, the first two
  // are applied and the last opens the next frame.
  size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(applied));
  AdvanceStandIns(!pinchWasActive && pinch_.Active());

  for (Pointer& p : pointers_) {
    p.touch.deltaPosition = p.touch.position - p.frameStart;
    if (p.touch.phase == TouchPhase::Stationary && p.touch.deltaPosition != Vec2{}) p.touch.phase = TouchPhase::Moved;
  }

  Vec3 device = injectedAcceleration_ ? *injectedAcceleration_ : ReadDevice().value_or(kAtRest);
  TiltKeys tilt{keys_[SDL_SCANCODE_LEFT], keys_[SDL_SCANCODE_RIGHT], keys_[SDL_SCANCODE_UP]};
  acceleration_ = StandInAcceleration(buttons_[kSecondaryButton].held, tilt, frames_).value_or(device);
}

void Input::DispatchPointerEvents() {
  // A pointer pressed and released within one frame is routed once, with both flags set.
  for (const Pointer& p : pointers_) router_.Route(p.touch, p.pressed, p.released);
}

// True means the event is used up, even if it was ignored; false leaves it at the head of the
// queue for the next frame.
bool Input::Apply(const InputEvent& e) {
  switch (e.kind) {
    case Kind::PointerDown:
      return ApplyPointerDown(e);
    case Kind::PointerMove:
    case Kind::PointerUp: {
      // Pointer 0 doubles as the mouse. Its button is handled before the lookup because a Shift
      // press leaves no pointer 0 to find.
      if (e.pointerId == 0) {
        mouse_ = e.position;
        if (e.kind == Kind::PointerUp) Release(buttons_[kPrimaryButton]);
      }
      Pointer* p = Find(e.pointerId);
      // A pinch finger may hold id 0, and the real mouse must neither drag nor lift it.
      if (!p || p->released || p->standIn) return true;
      p->touch.position = e.position;
      if (e.kind == Kind::PointerUp) Lift(*p, TouchPhase::Ended);
      return true;
    }
    case Kind::SecondaryDown:
      if (buttons_[kSecondaryButton].up) return false;
      mouse_ = e.position;
      Press(buttons_[kSecondaryButton]);
      return true;
    case Kind::SecondaryUp:
      mouse_ = e.position;
      Release(buttons_[kSecondaryButton]);
      return true;
    case Kind::KeyDown:
      if (!KnownKey(e.key)) return true;
      if (keysUp_[e.key]) return false;
      // Key repeats arrive as further presses, so only the first counts as going down.
      if (!keys_[e.key]) keysDown_[e.key] = true;
      keys_[e.key] = true;
      return true;
    case Kind::KeyUp:
      if (!KnownKey(e.key)) return true;
      if (keys_[e.key]) keysUp_[e.key] = true;
      keys_[e.key] = false;
      return true;
    case Kind::Wheel:
      // Over a scroll list the wheel scrolls it; elsewhere it stands in for a pinch.
      if (e.wheel == 0 || router_.SendWheel(mouse_, e.wheel)) return true;
      // Wheel steps during a running pinch are dropped rather than restarting it.
      if (!pinch_.Active()) StartPinch(e.wheel);
      return true;
    case Kind::Acceleration:
      injectedAcceleration_ = e.acceleration;
      return true;
    case Kind::CancelAll:
      ApplyCancelAll();
      return true;
    case Kind::Back:
      if (back_) return false;  // a second press answers in the next frame
      back_ = true;
      return true;
  }
  return true;
}

bool Input::ApplyPointerDown(const InputEvent& e) {
  const bool primary = e.pointerId == 0;
  Pointer* p = Find(e.pointerId);
  // The button is checked too: after a Shift press and release there is no pointer 0 left to show
  // that the release happened.
  if ((p && p->released) || (primary && buttons_[kPrimaryButton].up)) return false;  // pressed again: next frame
  if (primary) {
    mouse_ = e.position;
    Press(buttons_[kPrimaryButton]);
  }
  if (p) {  // already down: a repeated press only moves it
    if (!p->standIn) p->touch.position = e.position;
    return true;
  }
  // The finger is pinned under another id, so later mouse moves and the release, which carry id 0,
  // miss it. The next press with Shift still held adds pointer 0 as the second finger.
  if (primary && ShiftHeld() && pinnedId_ < 0) {
    pinnedId_ = FreeId(1);
    AddPointer(pinnedId_, e.position, true);
  } else {
    AddPointer(e.pointerId, e.position, false);
  }
  return true;
}

void Input::ApplyCancelAll() {
  for (Pointer& p : pointers_)
    if (!p.released) Lift(p, TouchPhase::Canceled);
  pinnedId_ = -1;
  // A pinch left running would steer any later pointer that reused its finger ids.
  pinch_.Stop();
  for (Button& b : buttons_) Release(b);
  // Must come before the reset, which forgets which keys were held and so need to report going up.
  keysUp_ |= keys_;
  keys_.reset();
}

void Input::AdvanceStandIns(bool pinchStartedThisFrame) {
  if (pinnedId_ >= 0 && !ShiftHeld()) {
    if (Pointer* p = Find(pinnedId_)) Lift(*p, TouchPhase::Ended);
    pinnedId_ = -1;
  }
  if (pinch_.Active() && !pinchStartedThisFrame) {
    // Advances once for both fingers. On the last step they take their final positions before
    // lifting, so the release happens where the pinch ends.
    bool lifting = pinch_.Advance();
    for (int i = 0; i < 2; ++i) {
      Pointer* p = Find(pinch_.FingerId(i));
      if (!p || p->released) continue;
      p->touch.position = pinch_.FingerPosition(i);
      if (lifting) Lift(*p, TouchPhase::Ended);
    }
    if (lifting) pinch_.Stop();
  }
}

void Input::StartPinch(float steps) {
  int first = FreeId(0);
  // The first finger is not in the list yet, so searching from 0 again would return the same id.
  // With pointer 0 down, the pair gets 1 and 2.
  int second = FreeId(first + 1);
  pinch_.Start(mouse_, steps > 0, first, second);
  for (int i = 0; i < 2; ++i) AddPointer(pinch_.FingerId(i), pinch_.FingerPosition(i), true);
}

// ---- Pointers --------------------------------------------------------------------------------

Input::Pointer* Input::Find(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.touch.fingerId == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

Input::Pointer& Input::AddPointer(int id, Vec2 position, bool standIn) {
  // Keeps the list sorted by finger id: adding 1 to 0 and 2 puts it between them. Insertion can
  // move the others, so pointers from Find must not be kept across it.
  auto at = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.touch.fingerId > id; });
  Pointer p;
  p.touch = {id, position, {}, TouchPhase::Began};
  p.frameStart = position;
  p.pressed = true;
  p.standIn = standIn;
  return *pointers_.insert(at, p);
}

void Input::Lift(Pointer& pointer, TouchPhase phase) {
  pointer.touch.phase = phase;
  pointer.released = true;
}

// Pointers lifted this frame still count as taken, so an id is not reused until they are removed.
int Input::FreeId(int from) const {
  int id = from;
  while (std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.touch.fingerId == id; })) ++id;
  return id;
}

bool Input::ShiftHeld() const { return keys_[SDL_SCANCODE_LSHIFT] || keys_[SDL_SCANCODE_RSHIFT]; }

void Input::Press(Button& b) {
  if (!b.held) b.down = true;
  b.held = true;
}

// Releasing a button that is not held reports nothing, which lets ApplyCancelAll call this on each
// one.
void Input::Release(Button& b) {
  if (b.held) b.up = true;
  b.held = false;
}

// ---- State -----------------------------------------------------------------------------------

bool Input::GetMouseButton(int button) const { return button >= 0 && button < 2 && buttons_[button].held; }
bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button < 2 && buttons_[button].down; }
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < 2 && buttons_[button].up; }

const Touch& Input::GetTouch(int index) const {
  // A bad index yields this shared empty touch, so the returned reference has something to refer
  // to.
  static const Touch kNone{};
  return index >= 0 && index < TouchCount() ? pointers_[static_cast<size_t>(index)].touch : kNone;
}

bool Input::GetKey(SDL_Scancode key) const { return KnownKey(key) && keys_[key]; }
bool Input::GetKeyDown(SDL_Scancode key) const { return KnownKey(key) && keysDown_[key]; }
bool Input::GetKeyUp(SDL_Scancode key) const { return KnownKey(key) && keysUp_[key]; }

bool Input::TakeBack() {
  if (!BackRequested()) return false;
  // Lasts for this frame; BeginFrame clears it together with the request.
  backTaken_ = true;
  return true;
}

}  // namespace eng
