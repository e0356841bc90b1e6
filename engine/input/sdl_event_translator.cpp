/*
 * Maps one SDL event at a time to input events appended to the caller's list. The only state kept
 * between calls is fingers_, which ties an SDL finger to its pointer id from touch down until it
 * lifts or the window loses focus. Events must therefore be passed in the order SDL reports them.
 */
#include "engine/input/sdl_event_translator.h"

#include <SDL_touch.h>

#include <set>

namespace eng {

namespace {
using Kind = InputEvent::Kind;

Vec2 MousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// With ids 0 and 2 in use this gives 1; with no fingers down, 0.
int LowestFreeId(const std::map<SDL_FingerID, int>& fingers) {
  std::set<int> used;
  for (const auto& [finger, id] : fingers) used.insert(id);
  int id = 0;
  while (used.count(id)) ++id;
  return id;
}
}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& e, Vec2 screen, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // The mouse and the first finger both use pointer 0, so letting synthesised mouse events
      // through would report one touch twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID) out.push_back(InputEvent::Pointer(Kind::PointerMove, 0, MousePoint(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = MousePoint(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_LEFT) out.push_back(InputEvent::Pointer(down ? Kind::PointerDown : Kind::PointerUp, 0, p));
      else if (e.button.button == SDL_BUTTON_RIGHT) out.push_back(InputEvent::Secondary(down ? Kind::SecondaryDown : Kind::SecondaryUp, p));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float steps = e.wheel.preciseY;
      // SDL negates the values of a flipped wheel, so -1.5 flipped becomes 1.5 here.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0) out.push_back(InputEvent::Wheel(steps));
      break;
    }
    case SDL_FINGERDOWN: {
      int id = LowestFreeId(fingers_);
      fingers_[e.tfinger.fingerId] = id;
      out.push_back(InputEvent::Pointer(Kind::PointerDown, id, {e.tfinger.x * screen.x, e.tfinger.y * screen.y}));
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      // A finger still resting on the screen after focus was lost has no entry, so its moves and
      // lift are ignored until it touches down again.
      if (it == fingers_.end()) break;
      bool up = e.type == SDL_FINGERUP;
      out.push_back(InputEvent::Pointer(up ? Kind::PointerUp : Kind::PointerMove, it->second,
                                        {e.tfinger.x * screen.x, e.tfinger.y * screen.y}));
      if (up) fingers_.erase(it);
      break;
    }
    case SDL_KEYDOWN:
      // Dropping repeats also keeps a held Escape to a single Back.
      if (e.key.repeat) break;
      out.push_back(InputEvent::Key(Kind::KeyDown, e.key.keysym.scancode));
      // A phone's back button arrives as its own key; Escape is the desktop's.
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        out.push_back(InputEvent::Back());
      break;
    case SDL_KEYUP:
      out.push_back(InputEvent::Key(Kind::KeyUp, e.key.keysym.scancode));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Cleared along with CancelAll, so the next finger down starts again at id 0.
        fingers_.clear();
        out.push_back(InputEvent::CancelAll());
      }
      break;
    default:
      break;
  }
}

}  // namespace eng
