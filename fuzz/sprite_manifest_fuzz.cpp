// The sprite manifest on any bytes, as a broken or hand-edited assets/sprites.json would be.
// Whatever the bytes:
//  - reading never crashes or throws;
//  - every error is logged naming the manifest file;
//  - every name of the manifest's object is a sprite (a broken entry draws as nothing), and a
//    manifest that is no JSON object gives none;
//  - a sprite that draws comes from a picture inside content/ (never an absolute path or one
//    climbing out of it) or from an emoji, with a region inside its picture and a positive scale.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/content_path.h"
#include "engine/core/log.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_sources.h"
#include "fuzz/fuzz_content_dir.h"

namespace {

constexpr const char* kManifest = "assets/sprites.json";

void Require(bool rule) {
  if (!rule) __builtin_trap();
}

void CheckSprite(const eng::Sprite& sprite, const std::filesystem::path& content) {
  if (!sprite.source) return;  // broken: draws as nothing
  Require(std::isfinite(sprite.pixelsPerUnit) && sprite.pixelsPerUnit > 0);
  Require(std::isfinite(sprite.pivot.x) && std::isfinite(sprite.pivot.y));
  SDL_Point picture{0, 0};  // known for a PNG and an emoji; an SVG's is the manifest's own "size"
  if (const auto* file = dynamic_cast<const eng::ImageFileSource*>(sprite.source.get())) {
    Require(!eng::ContentPathProblem(file->Label()));
    if (!eng::ImageFileSource::IsSvg(file->Label())) picture = eng::ImageFileSource::PngSize(content / file->Label());
  } else {
    const auto* emoji = dynamic_cast<const eng::EmojiSource*>(sprite.source.get());
    Require(emoji != nullptr);
    picture = emoji->Size();
  }
  const eng::Rect& r = sprite.region;
  Require(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0);
  if (picture.x > 0) Require(r.x + r.w <= static_cast<float>(picture.x) && r.y + r.h <= static_cast<float>(picture.y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  static const fuzz_support::ContentDir content("sprite_manifest");
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  content.Put(kManifest, bytes);

  eng::log::Capture log;
  const auto manifest = eng::SpriteManifest::Read(content.Content(), kManifest);
  for (const std::string& line : log.Lines()) Require(line.find(kManifest) != std::string::npos);

  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false, /*ignore_comments=*/true);
  const size_t expected = document.is_object() ? document.size() : 0;
  Require(manifest->Names().size() == expected);
  for (const std::string& name : manifest->Names()) {
    const auto sprite = manifest->Find(name);
    Require(sprite != nullptr && sprite->name == name);
    CheckSprite(*sprite, content.Content());
  }
  return 0;
}
