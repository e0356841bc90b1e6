#pragma once
// Frame clocks add float steps, so a wait of 0.7 s stepped by 0.7 s can land a hair short of its
// end. Anything due within this margin counts as due.
namespace eng {

inline constexpr double kTimeTolerance = 1e-5;

}  // namespace eng
