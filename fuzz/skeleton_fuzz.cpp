// The skeleton loader on any bytes, as a broken or hand-edited assets/skeletons/NAME.json would
// be. Whatever the bytes:
//  - reading either gives a skeleton or throws an AnimationFormatError naming the file, as the
//    asset provider reports it, and nothing else escapes;
//  - a skeleton read is whole: every bone's parent is an earlier bone, every slot's bone exists,
//    each skin has an entry per slot, the setup pose has a bone and a slot for each;
//  - every skin can be worn and every animation played, queued after another and mixed, and
//    posing the skeleton over the animation's length never crashes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/json_cursor.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/anim/skeleton_player.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kFile = "assets/skeletons/fuzz.json";

void Require(bool rule) {
  if (!rule) __builtin_trap();
}

std::shared_ptr<eng::SkeletonData> Read(std::string_view bytes) {
  try {
    const eng::Json json = eng::Json::parse(bytes, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    return eng::ReadSkeleton(json, "fuzz", kFile, {});
  } catch (const eng::Json::exception&) {
    return nullptr;  // the provider reports it as an AnimationFormatError naming the file
  } catch (const eng::AnimationFormatError& e) {
    Require(std::string_view(e.what()).find(kFile) != std::string_view::npos);
    return nullptr;
  }
}

void CheckStructure(const eng::SkeletonData& data) {
  Require(!data.bones.empty() && data.bones[0].parent == -1);
  for (size_t i = 1; i < data.bones.size(); ++i)
    Require(data.bones[i].parent >= 0 && static_cast<size_t>(data.bones[i].parent) < i);
  for (const eng::SlotData& slot : data.slots) Require(slot.bone >= 0 && static_cast<size_t>(slot.bone) < data.bones.size());
  Require(data.defaultSkin.slots.size() == data.slots.size());
  for (const eng::Skin& skin : data.skins) Require(skin.slots.size() == data.slots.size());
  Require(data.defaultMix >= 0);
}

// Plays ANIMATION from the setup pose to a little past its end, in uneven steps.
void Play(eng::SkeletonPlayer& player, const std::string& animation, bool loop) {
  player.state.SetAnimation(0, animation, loop);
  const eng::TrackEntry* entry = player.state.Current(0);
  const float duration = entry ? entry->Duration() : 0;
  const float length = std::isfinite(duration) ? std::min(duration, 30.0f) : 1.0f;
  for (float t = 0; t <= length + 0.1f; t += 1 / 7.0f) player.Update(1 / 7.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  (void)quiet;
  const std::shared_ptr<eng::SkeletonData> skeleton = Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!skeleton) return 0;
  CheckStructure(*skeleton);

  eng::SkeletonPlayer player(skeleton);
  player.Pose();
  for (const eng::Skin& skin : skeleton->skins) {
    Require(player.skeleton.SetSkin(skin.name));
    player.Pose();
  }
  Require(player.skeleton.SetSkin("default"));
  std::string previous;
  for (const auto& [name, animation] : skeleton->animations) {
    Play(player, name, false);
    Play(player, name, true);
    if (!previous.empty()) {  // queued after another, mixing across
      player.state.SetAnimation(0, previous, false);
      player.state.AddAnimation(0, name, true, 0);
      for (int i = 0; i < 10; ++i) player.Update(0.05f);
    }
    previous = name;
  }
  return 0;
}
