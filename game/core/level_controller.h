#pragma once
// Turns a level number into a level template and places it in the stage: main levels by path
// ("StageLevel/Level_N", wrapping past the number of templates), special levels from the
// catalogue. Also answers which main level comes next after a win.
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "game/core/level_root.h"
#include "game/core/singleton.h"

namespace game {

// An entry of the special-level catalogue.
struct LevelAsset {
  int ID = 0;
  eng::AssetRef<eng::Sprite> Avatar;
  eng::TemplateRef Prefab;
};

class LevelController : public Singleton<LevelController> {
  ENG_COMPONENT(LevelController)
 public:
  static constexpr const char* levelPrefix = "Level_";
  std::string levelPrefabPath = "StageLevel/";
  std::vector<LevelAsset> ListLevelSpecials;

  std::string LoadedLevel;     // template chosen by the last LoadLevel, not yet placed; "" for none
  eng::Ref<LevelRoot> Level;   // the level root placed under this object
  int levelIndex = 0;
  int CurrentLevel = 0;

  void Reflect(eng::Fields& f) override;

  // Chooses the template for LEVEL and returns LEVEL unchanged.
  int LoadLevel(int level, int levelLimit, bool forcedChange = false);
  // How many main levels are built: the highest N for which the templates 1 to N all exist.
  int CountMainTemplates() const;
  // Places the chosen template under this object (a level root already there is kept).
  void SetUpLevel();
  int GetNextLevelInOrder();
  // The template main level LEVEL plays with LEVEL_LIMIT levels built, or "" when there is none.
  std::string MainTemplateFor(int level, int levelLimit) const;
  static int SortLevelsAccending(int x, int y) { return x < y ? -1 : 1; }
  // The template number of CurrentLevelIndex with the stage's level limit.
  int GetCurrentLevel();

 private:
  std::string MainTemplatePath(int templateNumber) const;
  // The wrap rule, except that a level built out of order (say 31 before 10) plays its own template.
  int TemplateNumberFor(int level, int levelLimit) const;
};

}  // namespace game

template <>
struct eng::FieldCodec<game::LevelAsset> {
  static void Read(const Json& j, game::LevelAsset& entry, BindContext& ctx);
};
