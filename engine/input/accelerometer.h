#pragma once
// The device's accelerometer through SDL's sensor API, on machines that have one. It is looked
// for once the platform layer has started SDL.
#include <optional>

#include "engine/core/math.h"

struct _SDL_Sensor;

namespace eng {

class Accelerometer {
 public:
  Accelerometer() = default;
  ~Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  // The reading in units of g, (0, -1, 0) for a phone upright in portrait at rest; nothing when
  // the machine has no accelerometer.
  std::optional<Vec3> Read();

 private:
  void Open();

  bool probed_ = false;
  bool subsystemStarted_ = false;
  _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace eng
