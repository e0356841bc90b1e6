#pragma once
// Playback channels and music. (Placeholder interface: the audio layer replaces this file.)
namespace eng {
class Engine;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Update(Engine&) {}
};
}  // namespace eng
