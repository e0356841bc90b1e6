#pragma once
// A throwaway content folder for animation tests: files written on demand, an engine over it
// with the animation assets installed, and stand-in sprites (1 × 0.5 units, pivot in the middle)
// for any name in the sprite table.
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_assets.h"
#include "engine/render/sprite.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/test_engine.h"

namespace anim_test {

class AnimContent {
 public:
  AnimContent() : engine_((dir_.Path().string()).c_str()) {
    engine_->GetAssets().SetProvider<eng::Sprite>([this](std::string_view name) -> std::shared_ptr<eng::Sprite> {
      if (!knownSprites.count(std::string(name))) return nullptr;
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = std::string(name);
      sprite->region = {0, 0, 120, 60};
      sprite->pixelsPerUnit = 120;
      return sprite;
    });
    eng::InstallAnimationAssets(*engine_);
  }

  std::set<std::string> knownSprites{"spr_body", "spr_body_gold", "spr_arm", "spr_plain", "spr_happy",
                                     "door_closed", "door_open"};

  // Writes content/FILE (a path under content/, with its extension).
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file) << text;
  }
  void WriteJson(const std::string& file, const nlohmann::json& json) { Write(file, json.dump(2)); }

  testing_support::TestEngine& Engine() { return engine_; }

 private:
  storage_test::TempDir dir_;
  testing_support::TestEngine engine_;
};

}  // namespace anim_test
