#pragma once
// The frame clock. Game code reads time from here, never from the operating system, so headless
// runs with a fixed step are exact and repeatable.
#include <cstdint>

namespace eng {

struct Time {
  float deltaTime = 0;           // scaled seconds since the last frame
  float unscaledDeltaTime = 0;   // real seconds since the last frame (clamped)
  double time = 0;               // scaled seconds since start: the game clock
  double unscaledTime = 0;       // real seconds since start: the real clock
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall counts as this much
  std::int64_t frameCount = 0;

  void Advance(double realSeconds) {
    float dt = static_cast<float>(realSeconds);
    if (dt < 0) dt = 0;
    if (dt > maximumDeltaTime) dt = maximumDeltaTime;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    ++frameCount;
  }
};

}  // namespace eng
