#pragma once
// Plays a clip from an object: volume, pitch and loop as set here; changes to VOLUME apply at
// once, changes to PITCH and LOOP at the next Play. The sound stops when the component is
// disabled or destroyed. Without audio (no device) every call does nothing.
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  AssetRef<AudioClip> clip;
  float volume = 1;   // 0..1
  float pitch = 1;    // 0.25..4
  bool loop = false;
  bool playOnAwake = false;  // plays before its first frame

  void Reflect(Fields& f) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  // Starts the clip from its beginning (stopping what this source played before).
  void Play();
  void Stop(float fadeOut = 0);
  void Pause();
  void UnPause();
  bool IsPlaying() const;  // sounding now (a paused source is not)
  bool IsPaused() const;
  // Plays CLIP once at VOLUME_SCALE of this source's volume, over whatever else it plays.
  void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1);

 private:
  Audio* GetAudioOrNull() const;

  Voice voice_;
  float appliedVolume_ = 1;
};

}  // namespace eng
