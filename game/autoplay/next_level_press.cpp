/*
 * Carries the bot from one level to the next by turning what the screen shows into single taps
 * spread over frames. Each tick first drives a tap in progress to its end; otherwise it looks for
 * a newly placed level, then for the rating prompt, then for a control to press. The level and the
 * scene-load count taken at construction are never refreshed, so one object serves one transition
 * and must be built before it begins.
 */
#include "game/autoplay/next_level_press.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace game::autoplay {

namespace {

// A path with a leading slash goes into a Target and is looked up from the scene's roots; one
// without is handed to Find.
constexpr char kPlay[] = "/GameUI/Canvas/Home/Play";
constexpr char kNext[] = "/GameUI/Canvas/ResultLabel/Win/Next";
constexpr char kRatePrompt[] = "GameUI/Canvas/RateUs";
constexpr char kFiveStars[] = "/GameUI/Canvas/RateUs/Panel/Stars/Star5";
constexpr char kOffer[] = "GameUI/Canvas/SpecialLevelOffer";
constexpr char kOfferSkipControl[] = "Panel/Skip";
constexpr char kSkipOffer[] = "/GameUI/Canvas/SpecialLevelOffer/Panel/Skip";

std::unique_ptr<Gesture> TapOn(const char* path) {
  Step step;
  step.kind = Step::Kind::Tap;
  step.at = {Target{path}};
  return MakeGesture(step);
}

}  // namespace

NextLevelPress::NextLevelPress(eng::Engine& engine)
    : fingers_(engine, nullptr), loadsBefore_(engine.SceneLoadCount()) {
  if (const LevelController* levels = LevelController::Instance()) previous_ = levels->Level;
}

const char* NextLevelPress::ControlOnScreen(eng::Engine& engine) {
  // The special-level offer over the win screen: skipped once its skip control has come.
  if (const eng::GameObject* offer = engine.ActiveScene().Find(kOffer); offer && offer->ActiveInHierarchy()) {
    const eng::GameObject* skip = offer->Find(kOfferSkipControl);
    const auto* group = offer->GetComponent<eng::CanvasGroup>();
    const bool ready = skip && skip->ActiveInHierarchy() && group && group->interactable && group->blocksRaycasts;
    // An offer that is not ready yet gives "" and not kNext, because the end screen's control lies
    // beneath it.
    return ready ? kSkipOffer : "";
  }
  const StageController* stage = StageController::Instance();
  if (stage && stage->EndScreenShown()) return kNext;
  if (GlobalController::CurrentStage == StageScreen::Home) return kPlay;
  return "";
}

// The prompt is up, as a player sees it, while it is on screen and takes presses.
bool NextLevelPress::RatePromptUp(eng::Engine& engine) {
  const eng::GameObject* prompt = engine.ActiveScene().Find(kRatePrompt);
  const auto* group = prompt ? prompt->GetComponent<eng::CanvasGroup>() : nullptr;
  return group && prompt->ActiveInHierarchy() && group->interactable && group->blocksRaycasts;
}

bool NextLevelPress::Tick(eng::Engine& engine) {
  if (tap_) {
    if (tap_->Tick(fingers_)) tap_.reset();
    return false;
  }
  const LevelController* levels = LevelController::Instance();
  const StageController* stage = StageController::Instance();
  // With no level remembered, as on the home screen, the first one placed counts as new. The end
  // screen must be gone too.
  if (levels && levels->Level && levels->Level.Get() != previous_.Get() && stage && !stage->EndScreenShown()) return true;
  if (!rated_ && RatePromptUp(engine)) {
    rated_ = true;
    tap_ = TapOn(kFiveStars);
    return false;
  }
  const double now = engine.GetTime().time;
  // Once a scene load has begun since construction, this stays true and no control is pressed
  // again; the ticks then just wait for the level, apart from answering the rating prompt.
  const bool moving = engine.SceneLoadCount() != loadsBefore_ || engine.SceneLoadPending() || RatePromptUp(engine);
  const char* control = ControlOnScreen(engine);
  // A negative pressedAt_ means nothing was pressed yet. After a press at 10.0 the next can come
  // only later than 13.0.
  if (!moving && *control && (pressedAt_ < 0 || now - pressedAt_ > kPressAgainAfter)) {
    pressedAt_ = now;
    tap_ = TapOn(control);
  }
  return false;
}

}  // namespace game::autoplay
