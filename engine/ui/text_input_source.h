#pragma once
// Text typed on a keyboard, real or on-screen, while a field has the focus. It turns SDL's text
// input on (showing the on-screen keyboard on phones) and collects SDL_TEXTINPUT events through an
// event watch, so no other part of the engine has to pass them on. Phones may deliver events from
// another thread; the collected text is guarded.
#include <mutex>
#include <string>

union SDL_Event;

namespace eng {

class TextInputSource {
 public:
  TextInputSource();
  ~TextInputSource();
  TextInputSource(const TextInputSource&) = delete;
  TextInputSource& operator=(const TextInputSource&) = delete;

  // The UTF-8 text typed since the last call.
  std::string Take();

 private:
  static int OnEvent(void* self, SDL_Event* event);

  std::mutex mutex_;
  std::string typed_;
  bool started_ = false;
};

}  // namespace eng
