#include "engine/input/accelerometer.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

Accelerometer::~Accelerometer() {
  // After SDL_Quit the sensor is already closed; closing it again would touch freed memory.
  if (!SDL_WasInit(SDL_INIT_SENSOR)) return;
  if (sensor_) SDL_SensorClose(sensor_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Accelerometer::Open() {
  probed_ = true;
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  subsystemStarted_ = true;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) log::Info("Accelerometer: {}", SDL_SensorGetName(sensor_));
    return;
  }
}

std::optional<Vec3> Accelerometer::Read() {
  if (!probed_) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;  // no platform layer (yet)
    Open();
  }
  if (!sensor_) return std::nullopt;
  float values[3] = {0, 0, 0};
  if (SDL_SensorGetData(sensor_, values, 3) != 0) return std::nullopt;
  // SDL reports the push that holds the device up (+y at rest); the game reads gravity's pull.
  return Vec3{-values[0], -values[1], -values[2]} / SDL_STANDARD_GRAVITY;
}

}  // namespace eng
