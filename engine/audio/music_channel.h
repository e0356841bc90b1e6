#pragma once
// The one music track: it loops, fades in and out, pauses, and has its own volume, apart from the
// sounds' volume. Asking for the track already playing keeps it going, so a scene that starts
// its music again does not restart the tune.
#include <cstdint>
#include <memory>

namespace eng {

class Audio;
struct AudioClip;

class MusicChannel {
 public:
  explicit MusicChannel(Audio& audio) : audio_(audio) {}

  void Play(const std::shared_ptr<AudioClip>& clip, float fadeIn = 0);
  void Stop(float fadeOut = 0);
  void Pause();
  void UnPause();
  bool IsPlaying() const;  // sounding now (a paused track is not)
  bool IsPaused() const;
  void SetVolume(float volume);  // 0..1
  float Volume() const { return volume_; }
  // The track last asked for, or null after Stop.
  const AudioClip* Clip() const { return clip_.get(); }

 private:
  Audio& audio_;
  std::shared_ptr<AudioClip> clip_;
  std::uint64_t serial_ = 0;  // of the voice on the music's channel
  float volume_ = 1;
};

}  // namespace eng
