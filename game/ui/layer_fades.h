#pragma once
// Showing and hiding interface layers. A layer is a fading group whose alpha goes with whether it
// takes input; a new fade of a group or image replaces the one running, so a late fade never
// fights a newer one.
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game::layers {

// Input on or off for the whole layer: presses are taken and acted on, or pass through it.
void SetInput(eng::CanvasGroup& group, bool input);
void Set(eng::CanvasGroup& group, float alpha, bool input);
eng::TweenHandle Fade(eng::CanvasGroup& group, float alpha, float duration);
// The alpha of an image's colour.
eng::TweenHandle Fade(eng::Image& image, float alpha, float duration);

}  // namespace game::layers
