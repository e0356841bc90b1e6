/*
 * Collects typed text between calls of Take: the constructor registers the event watch, which
 * appends under the mutex, and the destructor removes it before stopping text input.
 */
#include "engine/ui/text_input_source.h"

#include <SDL.h>

#include <utility>

namespace eng {

TextInputSource::TextInputSource() {
  SDL_AddEventWatch(&TextInputSource::OnEvent, this);
  // Without video there is no keyboard to listen to (headless runs and tests).
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_StartTextInput();
    started_ = true;
  }
}

TextInputSource::~TextInputSource() {
  SDL_DelEventWatch(&TextInputSource::OnEvent, this);
  if (started_) SDL_StopTextInput();
}

std::string TextInputSource::Take() {
  // Reading and clearing share one lock, so text arriving meanwhile is kept for the next call.
  std::lock_guard lock(mutex_);
  return std::exchange(typed_, {});
}

int TextInputSource::OnEvent(void* self, SDL_Event* event) {
  if (event->type == SDL_TEXTINPUT) {
    auto* source = static_cast<TextInputSource*>(self);
    std::lock_guard lock(source->mutex_);
    source->typed_ += event->text.text;
  }
  return 1;
}

}  // namespace eng
