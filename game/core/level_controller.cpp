/*
 * Splits choosing a level from placing it. LoadLevel turns the number, or the special index held
 * by GlobalController, into a template path in LoadedLevel; SetUpLevel later instantiates that
 * path under this object and keeps its root in Level. A template that is missing or has no root
 * component leaves Level null, so the caller has to test Level before driving it.
 */
#include "game/core/level_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_order.h"
#include "game/core/stage_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelController);

void LevelController::Reflect(eng::Fields& f) {
  f("levelPrefabPath", levelPrefabPath);
  f("ListLevelSpecials", ListLevelSpecials);
}

int LevelController::LoadLevel(int level, int levelLimit, bool forcedChange) {
  // A level placed in the stage at design time is used as it is.
  Level = Object().GetComponentInChildren<LevelRoot>();
  if (Level && forcedChange) {
    GetEngine().Destroy(&Level->Object());
    Level = nullptr;
  }
  levelIndex = TemplateNumberFor(level, levelLimit);

  // Cleared first, so that when nothing is found SetUpLevel has no path to place, instead of the
  // previous level's.
  LoadedLevel.clear();
  if (GlobalController::CurrentLevelType == LevelType::Special) {
    const int i = GlobalController::CurrentLevelSpecialIndex;
    if (i >= 0 && i < static_cast<int>(ListLevelSpecials.size())) LoadedLevel = ListLevelSpecials[i].Prefab.path;
    else eng::log::Error("Special level {} is not in the catalogue", i);
  } else {
    std::string path = MainTemplatePath(levelIndex);
    if (GetEngine().GetTemplates().Exists(path)) LoadedLevel = std::move(path);
  }
  CurrentLevel = levelIndex;
  return level;
}

std::string LevelController::MainTemplatePath(int templateNumber) const {
  return levelPrefabPath + levelPrefix + std::to_string(templateNumber);
}

std::string LevelController::MainTemplateFor(int level, int levelLimit) const {
  std::string path = MainTemplatePath(TemplateNumberFor(level, levelLimit));
  return GetEngine().GetTemplates().Exists(path) ? path : std::string();
}

int LevelController::CountMainTemplates() const {
  const eng::Templates& templates = GetEngine().GetTemplates();
  // Counts up to the first gap: with templates 1, 2 and 4 the answer is 2.
  int built = 0;
  while (templates.Exists(MainTemplatePath(built + 1))) ++built;
  return built;
}

int LevelController::TemplateNumberFor(int level, int levelLimit) const {
  // With a limit of 10, level 31 keeps its own template if that exists; otherwise 31 % 10 makes it
  // template 1.
  if (levelLimit > 0 && level > levelLimit && GetEngine().GetTemplates().Exists(MainTemplatePath(level))) return level;
  return level_order::TemplateNumber(level, levelLimit);
}

void LevelController::SetUpLevel() {
  if (LoadedLevel.empty() || Level) return;
  try {
    eng::GameObject* root = GetEngine().Instantiate(LoadedLevel, &Object());
    Level = root->GetComponent<LevelRoot>();
    if (!Level) {
      eng::log::Error("{} has no level root component", LoadedLevel);
      // The object has been created by now, so a template without a root is taken out of the stage
      // again.
      GetEngine().Destroy(root);
    }
  } catch (const eng::TemplateError& e) {
    eng::log::Error(e.what());
  }
}

int LevelController::GetNextLevelInOrder() {
  GlobalController* global = GlobalController::Instance();
  if (global && global->ForTesting) return GlobalController::CurrentLevelIndex + 1;
  DataController* data = DataController::Instance();
  if (!data) return 1;
  // Sorts the saved list in place as it searches.
  return level_order::NextInOrder(data->Data.Levels);
}

int LevelController::GetCurrentLevel() {
  const StageController* stage = StageController::Instance();
  // Without a stage the limit is 0, which leaves the number unwrapped.
  levelIndex = TemplateNumberFor(GlobalController::CurrentLevelIndex, stage ? stage->LevelLimit : 0);
  return levelIndex;
}

}  // namespace game

void eng::FieldCodec<game::LevelAsset>::Read(const Json& j, game::LevelAsset& entry, BindContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a catalogue entry {\"ID\", \"Avatar\", \"Prefab\"}, found " + j.dump());
  // Unknown keys are refused before anything is read, so a misspelt one fails instead of leaving
  // its field at the default.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "ID" && it.key() != "Avatar" && it.key() != "Prefab")
      throw FieldError("catalogue entry key \"" + it.key() + "\" is unknown");
  if (j.contains("ID")) FieldCodec<int>::Read(j["ID"], entry.ID, ctx);
  if (j.contains("Avatar")) FieldCodec<AssetRef<Sprite>>::Read(j["Avatar"], entry.Avatar, ctx);
  if (j.contains("Prefab")) FieldCodec<TemplateRef>::Read(j["Prefab"], entry.Prefab, ctx);
}
