#pragma once
// The game's one sound player, shared by every scene: nine channels on which effects overlap,
// five for exclusive effects, and one for music. A caller hands it a clip; it picks the first
// idle channel, so effects overlap without the caller managing channels. The sound setting is
// read at the moment of each request: while it is off effects are skipped and music starts
// silent. The music switches of the menus use Mute and Unmute.
//
// The first controller created serves the whole process: it moves its object out of the scene
// so it survives scene loads, and a later copy removes its own object. It also answers the
// game's flows' sound requests by name (SoundEffects).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "game/core/singleton.h"
#include "game/presentation/sound_channel.h"
#include "game/presentation/sound_effects.h"

namespace game {

class SoundController : public Singleton<SoundController>, public SoundEffects {
  ENG_COMPONENT(SoundController)
 public:
  static constexpr int kOverlappingChannels = 9;
  static constexpr int kExclusiveChannels = 5;

  using Clip = std::shared_ptr<eng::AudioClip>;

  float lowPitchRange = 0.95f;   // scene data; no operation reads them
  float highPitchRange = 1.05f;
  // The press sound of interface buttons that name none.
  eng::AssetRef<eng::AudioClip> SfxButton;

  void Reflect(eng::Fields& f) override;
  void Update() override;
  void OnDestroy() override;

  // ---- Effects: each returns the channel used, or null when nothing was played ---------------
  // Overlapping: the first idle channel of 1 to 8, else channel 9, cutting off what it played.
  SoundChannel* PlaySingle(const Clip& clip, float pitch = 1, bool loop = false, float volume = 1);
  // The clip of that name (an "audio clip" asset); an unknown name plays nothing.
  void PlaySingle(const std::string& clip, float pitch = 1, bool loop = false, float volume = 1) override;
  // Exclusive: the first idle channel of the five, the last one even if busy. A looping request
  // for a clip a channel on the way still holds (playing or not) plays nothing.
  SoundChannel* PlaySingleExclusive(const Clip& clip, float pitch = 1, bool loop = false, float volume = 1);
  // The first overlapping channel holding CLIP stops looping: it ends after the pass under way.
  void StopLoopSound(const Clip& clip);
  // The overlapping channels only (not the exclusive ones, not the music).
  void StopAllSounds();
  void PauseSounds();
  void UnpauseSounds();

  // ---- Music ---------------------------------------------------------------------------------
  // Starts CLIP from its beginning; with the sound setting off, at volume 0.
  void PlayMusic(const Clip& clip, bool loop = true);
  // Remembers the clip in StoppedMusic, then stops.
  void StopMusic();
  // Plays StoppedMusic again, if there is one.
  void ReplayMusic();
  void Mute();    // music volume 0
  void Unmute();  // music volume 1
  // Fades the music volume to TO over DURATION seconds (from FROM first, when FROM >= 0). A fade
  // to exactly 0 stops the music at its end; REVERT_ORIGIN then sets back the volume it started
  // from, so a later ReplayMusic plays at the old level.
  void FadeMusic(float to, float duration, bool revertOrigin = true, float from = -1);
  const Clip& StoppedMusic() const { return stoppedMusic_; }

  // ---- Channels ------------------------------------------------------------------------------
  // Overlapping channels 1 to 9 are indices 0 to 8; exclusive ones, 0 to 4.
  SoundChannel& OverlappingChannel(int index) { return overlapping_.at(static_cast<size_t>(index)); }
  SoundChannel& ExclusiveChannel(int index) { return exclusive_.at(static_cast<size_t>(index)); }
  SoundChannel& MusicChannel() { return music_; }

 protected:
  void OnSingletonAwake() override;

 private:
  static void Assign(SoundChannel& channel, const Clip& clip, float pitch, bool loop, float volume);

  static std::vector<SoundChannel> Channels(const SoundController& owner, int count);

  std::vector<SoundChannel> overlapping_ = Channels(*this, kOverlappingChannels);
  std::vector<SoundChannel> exclusive_ = Channels(*this, kExclusiveChannels);
  SoundChannel music_{*this, SoundChannel::Kind::Music};
  Clip stoppedMusic_;
};

}  // namespace game
