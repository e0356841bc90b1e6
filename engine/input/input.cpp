#include "engine/input/input.h"

namespace eng {
// Placeholder until the input system lands.
Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;
void Input::HandleEvent(const SDL_Event&) {}
void Input::BeginFrame() {}
void Input::DispatchPointerEvents() {}
}  // namespace eng
