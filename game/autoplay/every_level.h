#pragma once
// Every level the game ships, found rather than listed: each main level that has a
// "StageLevel/Level_N" template (in the order of N) and every entry of the special-level
// catalogue. Adding a level adds its template (or catalogue entry); nothing else names it.
#include <filesystem>
#include <string>
#include <vector>

#include "game/autoplay/level_list.h"

namespace eng {
class Templates;
}

namespace game {
class LevelController;
}

namespace game::autoplay {

std::vector<LevelId> EveryLevel(const eng::Templates& templates, const LevelController& catalogue);

// The template LEVEL is built from; "" for a special level the catalogue has no entry for.
std::string TemplateOf(const LevelId& level, const LevelController& catalogue);

// The templates of the special-level catalogue in the stage template of the content folder
// CONTENT, in catalogue order, read from its file without building it (for lists made before any
// engine runs); empty when the file or the catalogue cannot be read.
std::vector<std::string> SpecialTemplatesIn(const std::filesystem::path& content);

}  // namespace game::autoplay
