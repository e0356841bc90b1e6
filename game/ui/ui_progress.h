#pragma once
// A progress display: a filled image, an optional percentage text and a row of stars.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

class UIProgress : public eng::Component {
  ENG_COMPONENT(UIProgress)
 public:
  eng::Ref<eng::Image> fill;
  eng::Ref<eng::Label> txtPercent;
  std::vector<eng::Ref<eng::GameObject>> starsPass;

  void Reflect(eng::Fields& f) override;

  // With DURATION > 0 the fill counts up from 0 to AMOUNT (the text shows whole percents) and
  // CALLBACK runs at the end; otherwise the fill jumps to AMOUNT and nothing else changes. Shows the
  // first STAR_PASS stars.
  void SetProgress(float amount, int starPass = 0, float duration = 0, std::function<void()> callback = {});
};

}  // namespace game
