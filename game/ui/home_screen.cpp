/*
 * Switches the home layer in one step, with no fade, between opaque with input and clear without
 * it, and writes the title of the level that play starts.
 */
#include "game/ui/home_screen.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_title.h"

namespace game {

ENG_REGISTER_COMPONENT(HomeScreen);

void HomeScreen::Reflect(eng::Fields& f) {
  f("startUI", startUI);
  f("txtHomeLevel", txtHomeLevel);
}

void HomeScreen::Show() {
  if (startUI) layers::Set(*startUI, 1, true);
}

void HomeScreen::Hide() {
  if (startUI) layers::Set(*startUI, 0, false);
}

void HomeScreen::ShowLevel(int level) {
  if (txtHomeLevel) txtHomeLevel->text = LevelTitle(level);
}

}  // namespace game
