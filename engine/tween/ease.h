#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the share of the change applied.
// Every curve starts at 0 and ends at 1; the Back curves overshoot in between.
namespace eng {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
};

float ApplyEase(Ease ease, float t);

}  // namespace eng
