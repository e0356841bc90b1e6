#pragma once
// The end screen of a level: a half veil, the win panel with the coins the next control pays, or
// the loss panel, and the confetti of a win. Its root stays hidden between levels.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

class EndScreen : public eng::Component {
  ENG_COMPONENT(EndScreen)
 public:
  // How long the end screen, and the bar it replaces, take to fade.
  static constexpr float kFade = 0.2f;

  eng::Ref<eng::GameObject> resultLabel;  // the end screen's root
  eng::Ref<eng::Image> resultCover;       // the veil
  eng::Ref<eng::CanvasGroup> resultWin;
  eng::Ref<eng::CanvasGroup> resultFail;
  eng::Ref<eng::Label> txtReward;  // the coins the win panel's next control pays
  eng::Ref<eng::ParticleSystem> eVictory;

  void Reflect(eng::Fields& f) override;

  // The win or loss panel pops in over the veil and takes input once it is in.
  void Show(bool win);
  // Stops the confetti and hides the root, as every switch of stage does.
  void Hide();
  // Lifts the veil and sweeps the confetti away.
  void Clear();
  void PlayConfetti();
};

}  // namespace game
