#pragma once
// Clocks add float steps, and three steps of 0.11 s make a hair less than 0.33 s. Anything due
// within this margin counts as due, so waits, calls and tweens end on the frame they fall due.
namespace eng {

inline constexpr double kTimeTolerance = 1e-5;

}  // namespace eng
