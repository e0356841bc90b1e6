#pragma once
// The home screen layer: shown, taking input, only on the home stage; its play control names the
// level it starts.
#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace game {

class HomeScreen : public eng::Component {
  ENG_COMPONENT(HomeScreen)
 public:
  eng::Ref<eng::CanvasGroup> startUI;
  eng::Ref<eng::Label> txtHomeLevel;  // the level the play control starts

  void Reflect(eng::Fields& f) override;

  void Show();
  void Hide();
  void ShowLevel(int level);
};

}  // namespace game
