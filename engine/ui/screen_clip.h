#pragma once
// Narrowing the renderer's clip rectangle for a part of the interface, and putting it back.
#include "engine/core/math.h"

struct SDL_Renderer;

namespace eng {

// The clip rectangle as it was before a push.
struct ClipRectState {
  bool enabled = false;
  int x = 0, y = 0, w = 0, h = 0;
};

// Clips drawing to SCREEN (pixels) within whatever clip is already set; returns the clip to
// restore afterwards.
ClipRectState PushClipRect(SDL_Renderer* renderer, Rect screen);
void RestoreClipRect(SDL_Renderer* renderer, const ClipRectState& saved);

}  // namespace eng
