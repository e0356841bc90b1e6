/*
 * Makes clips from mono samples or files, and resamples stereo frames for pitch. FromFile judges a
 * file by its leading bytes, not its extension: WAV data is converted through SDL into samples,
 * while anything else is stored in encoded for Audio to decode when first played.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace eng {

namespace {

// Bytes 4 to 7 hold a size and are not compared; the length test keeps both comparisons in bounds.
bool IsWav(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
         std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE");
}

// Decodes a WAV file to the clip's format; false when SDL cannot read it (logged).
bool DecodeWav(const std::vector<std::uint8_t>& bytes, AudioClip& clip) {
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wavFormat, &buffer, &length)) {
    log::Error("Sound \"{}\": not a WAV file SDL can read: {}", clip.name, SDL_GetError());
    return false;
  }
  SDL_AudioCVT cvt;
  bool ok = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, AudioClip::kChannels,
                              AudioClip::kSampleRate) >= 0;
  if (ok) {
    // SDL converts in place and the data may grow on the way, so 1000 bytes with a len_mult of 4
    // need room for 4000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(buffer, buffer + length, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
    // len_cvt is the size after conversion; when none was needed the loaded length stands.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    const auto* begin = reinterpret_cast<const std::int16_t*>(work.data());
    if (ok) clip.samples.assign(begin, begin + converted / sizeof(std::int16_t));
  }
  if (!ok) log::Error("Sound \"{}\": could not convert: {}", clip.name, SDL_GetError());
  // SDL's buffer is freed whether or not the conversion worked, as the samples were copied out.
  SDL_FreeWAV(buffer);
  return ok;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, std::span<const float> mono) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples.resize(mono.size() * kChannels);
  for (size_t i = 0; i < mono.size(); ++i) {
    // 0.5 becomes 16384 and 1.5 is clamped to 32767; scaling by 32767 keeps both ends within 16
    // bits.
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
    clip->samples[i * 2] = clip->samples[i * 2 + 1] = s;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("Sound \"{}\": cannot read {}", name, path.string());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!IsWav(bytes)) {
    // The bytes are not checked here, so an unsupported format shows up only when the mixer tries
    // to decode it.
    clip->encoded = std::move(bytes);
    return clip;
  }
  if (!DecodeWav(bytes, *clip)) return nullptr;
  return clip;
}

std::vector<std::int16_t> ResampleForPitch(std::span<const std::int16_t> samples, float pitch) {
  if (pitch == 1.0f || samples.empty()) return {samples.begin(), samples.end()};
  const size_t frames = samples.size() / AudioClip::kChannels;
  // 100 frames give 50 at pitch 2 and 200 at pitch 0.5; a very short clip still keeps one.
  const auto outFrames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / pitch));
  std::vector<std::int16_t> out(outFrames * AudioClip::kChannels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    // With 100 frames at pitch 0.5, output frame 199 reads at 99.5: a and b are both 99, so the
    // last frame is held instead of reading past the end.
    const size_t a = std::min(static_cast<size_t>(at), frames - 1);
    const size_t b = std::min(a + 1, frames - 1);
    const double t = at - static_cast<double>(a);
    for (int c = 0; c < AudioClip::kChannels; ++c) {
      const double v = samples[a * AudioClip::kChannels + c] * (1 - t) + samples[b * AudioClip::kChannels + c] * t;
      out[i * AudioClip::kChannels + c] = static_cast<std::int16_t>(std::lround(v));
    }
  }
  return out;
}

}  // namespace eng
