#pragma once
// Pointer, touch, key and device-motion input.
//
// Every input comes through one queue: platform events (HandleEvent) and injected input (the
// Inject... methods, used by tests and the autoplay bot) become the same internal events, and
// BeginFrame applies them in order to the state of the frame. An event that would start a second
// press of the same pointer, button or key within one frame waits for the next frame, so a quick
// click is always seen going down and then up.
//
// Desktop stand-ins for phone gestures:
//   Shake          Hold the secondary (right) mouse button. While it is held, Acceleration()
//                  reads as a shake: about 3.2 g, flipping direction along z every frame, with x
//                  and y at rest so it never reads as a tilt. Levels that wait for "the
//                  secondary button just went down" take the same press as a shake or a tilt.
//   Tilt           Hold the arrow keys: Right tilts to x = +0.8, Left to x = -0.8, Up turns the
//                  phone upside down (y = +1).
//   Second finger  Hold Shift and press the left button: finger 1 is pinned, still, at that spot
//                  until Shift is released. The left button then works as finger 0 as usual, so
//                  two objects can be held at once.
//   Pinch          Turn the mouse wheel: two fingers centred on the mouse spread apart (wheel up)
//                  or close in (wheel down) over a few frames, then lift. Over a scroll list (a
//                  WheelReceiver) the wheel scrolls the list instead.
// Real touch-screen fingers are used as they are, and a real accelerometer where SDL finds one.
//
// Back: a phone's back button, and Escape on a desktop, ask to go back once per press. Whoever
// answers it (the topmost panel closing) takes it, so one press closes one thing: the layers that
// draw above the others look first (the platform's overlays in their frame hooks, before any
// component updates).
#include <SDL_scancode.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/accelerometer.h"
#include "engine/input/desktop_stand_ins.h"
#include "engine/input/input_event.h"
#include "engine/input/pointer_router.h"
#include "engine/input/sdl_event_translator.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace eng {

class Engine;
class GameObject;
class PointerRaycaster;

// Sees what a recorded run must keep of the input: every event queued, with the frame that first
// tries to apply it, and every change of the device's own reading (a real accelerometer), with
// the frame that read it.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void Queued(std::int64_t frame, const InputEvent& event) = 0;
  virtual void DeviceRead(std::int64_t frame, std::optional<Vec3> reading) = 0;
};

class Input {
 public:
  static constexpr int kPrimaryButton = 0;
  static constexpr int kSecondaryButton = 1;

  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // ---- Feeding ----------------------------------------------------------------------------
  // Queues a platform event (mouse, touch, key, window); applied at the next BeginFrame.
  void HandleEvent(const SDL_Event& event);
  // Pointer 0 is the primary mouse button; other ids are further fingers. Screen pixels.
  void InjectPointerDown(int pointerId, Vec2 screen);
  void InjectPointerMove(int pointerId, Vec2 screen);
  void InjectPointerUp(int pointerId, Vec2 screen);
  void InjectSecondaryDown(Vec2 screen);
  void InjectSecondaryUp(Vec2 screen);
  void InjectKeyDown(SDL_Scancode key);
  void InjectKeyUp(SDL_Scancode key);
  // Wheel steps, positive away from the user.
  void InjectWheel(float steps);
  // A press of the back button (Escape), with no key held.
  void InjectBack();
  // The device's reading in units of g, kept until set again; it replaces a real accelerometer.
  void SetAcceleration(Vec3 g);
  // Queues an event as it is (a played-back run's recorded input).
  void Feed(const InputEvent& event) { Queue(event); }

  // ---- Recording and playing back ---------------------------------------------------------
  void SetObserver(InputObserver* observer) { observer_ = observer; }
  // From now on the device's own reading is READING (nothing: no accelerometer), whatever the
  // machine has: a played-back run reads what the recorded one did.
  void ReplaceDeviceReading(std::optional<Vec3> reading) {
    deviceReplaced_ = true;
    replacedReading_ = reading;
  }

  // ---- The frame (called by the engine) ---------------------------------------------------
  // Applies the events queued since the last frame to the input state.
  void BeginFrame();
  // Delivers press, drag and release to the objects under the pointers.
  void DispatchPointerEvents();

  // ---- State of this frame ----------------------------------------------------------------
  // Button 0 is the primary, 1 the secondary. Down and Up are this frame's edges.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 MousePosition() const { return mouse_; }  // screen pixels, origin top-left

  // Fingers down this frame, and those that lifted this frame (phase Ended or Canceled), by
  // finger id. The primary mouse button appears as finger 0 while it is held.
  int TouchCount() const { return static_cast<int>(pointers_.size()); }
  // A touch by index from 0 to TouchCount() - 1; out of range, a touch with fingerId -1.
  const Touch& GetTouch(int index) const;

  // In units of g; (0, -1, 0) is a phone upright in portrait, at rest.
  Vec3 Acceleration() const { return acceleration_; }

  bool GetKey(SDL_Scancode key) const;
  bool GetKeyDown(SDL_Scancode key) const;
  bool GetKeyUp(SDL_Scancode key) const;

  // A request to go back came this frame and nothing has answered it yet.
  bool BackRequested() const { return back_ && !backTaken_; }
  // Answers this frame's request to go back: true when there was one nobody had taken.
  bool TakeBack();

  // ---- Pointer routing --------------------------------------------------------------------
  // Interfaces drawn above the world take the pointer first (see PointerRaycaster).
  void AddRaycaster(PointerRaycaster* raycaster) { router_.AddRaycaster(raycaster); }
  void RemoveRaycaster(PointerRaycaster* raycaster) { router_.RemoveRaycaster(raycaster); }
  // The object a pointer pressed and still holds, or nullptr.
  GameObject* PressedObject(int pointerId) const { return router_.Holding(pointerId); }

 private:
  struct Pointer {
    Touch touch;
    Vec2 frameStart{};
    bool pressed = false;   // went down this frame
    bool released = false;  // went up or was cancelled this frame
    bool standIn = false;   // moved by a desktop stand-in, not by events
  };
  struct Button {
    bool held = false, down = false, up = false;
  };

  void Queue(const InputEvent& event);
  std::optional<Vec3> ReadDevice();
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyPointerDown(const InputEvent& event);
  void ApplyCancelAll();
  void AdvanceStandIns(bool pinchStartedThisFrame);
  void StartPinch(float steps);

  Pointer* Find(int id);
  Pointer& AddPointer(int id, Vec2 position, bool standIn);
  void Lift(Pointer& pointer, TouchPhase phase);
  int FreeId(int from) const;
  bool ShiftHeld() const;
  static void Press(Button& b);
  static void Release(Button& b);

  Engine& engine_;
  SdlEventTranslator translator_;
  PointerRouter router_;
  Accelerometer accelerometer_;
  PinchStandIn pinch_;

  std::vector<InputEvent> queue_;
  std::vector<Pointer> pointers_;  // by finger id
  Button buttons_[2];
  std::bitset<SDL_NUM_SCANCODES> keys_, keysDown_, keysUp_;
  Vec2 mouse_{};
  int pinnedId_ = -1;  // the Shift-pinned finger, or -1
  std::optional<Vec3> injectedAcceleration_;
  Vec3 acceleration_{0, -1, 0};
  long long frames_ = 0;
  InputObserver* observer_ = nullptr;
  std::optional<Vec3> lastDeviceReading_;
  bool deviceReplaced_ = false;
  std::optional<Vec3> replacedReading_;
  bool back_ = false;       // a request to go back came this frame
  bool backTaken_ = false;  // and someone has answered it
};

}  // namespace eng
