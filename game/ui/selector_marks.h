#pragma once
// Small pieces both selectors' entries use: their title, test mode, and showing a mark.
#include <string>

#include "engine/core/game_object.h"
#include "game/core/global_controller.h"

namespace game::marks {

// "Lv.12".
inline std::string EntryTitle(int level) { return "Lv." + std::to_string(level); }

// Test mode opens every entry.
inline bool TestMode() {
  const GlobalController* global = GlobalController::Instance();
  return global && global->ForTesting;
}

inline void Show(eng::GameObject* mark, bool shown) {
  if (mark) mark->SetActive(shown);
}
inline void Show(const eng::Ref<eng::GameObject>& mark, bool shown) { Show(mark.Get(), shown); }

}  // namespace game::marks
