#pragma once
// A sound, held as 16-bit stereo PCM at the mixer's rate so any channel plays it as it is. Clips
// are assets ("audio clip"), named in the sound manifest and shared by everything that plays
// them. Making one needs no audio device: synthesised clips and WAV files are decoded at once;
// other formats (OGG) keep their file's bytes until an open mixer decodes them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AudioClip {
  static constexpr std::string_view kAssetKind = "audio clip";
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  std::string name;
  std::vector<std::int16_t> samples;  // interleaved left, right; empty until decoded
  std::vector<std::uint8_t> encoded;  // a compressed file waiting for the mixer

  int Frames() const { return static_cast<int>(samples.size() / kChannels); }
  float Seconds() const { return static_cast<float>(Frames()) / kSampleRate; }
  bool Decoded() const { return encoded.empty(); }

  // From mono samples in -1..1 at the mixer's rate (clamped), both sides alike.
  static std::shared_ptr<AudioClip> FromMono(std::string name, std::span<const float> mono);
  // Reads a sound file. WAV files are decoded now; others wait for the mixer. Null when the file
  // cannot be read (logged).
  static std::shared_ptr<AudioClip> FromFile(std::string name, const std::filesystem::path& path);
};

// SAMPLES (interleaved stereo) played PITCH times as fast, by straight interpolation between
// frames: higher and shorter above 1, lower and longer below. Pitch 1 returns them unchanged.
std::vector<std::int16_t> ResampleForPitch(std::span<const std::int16_t> samples, float pitch);

}  // namespace eng
