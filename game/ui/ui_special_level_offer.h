#pragma once
// The special-level offer: a popup over the win screen with one special level's picture, a
// native advertisement and a control that plays the level for a rewarded video; after a few
// seconds a skip control comes. Whoever opens it says, through OnClose, how the game goes on; an
// accepted offer has set the level type to special by then, a skipped one has not.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/coroutine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/level_controller.h"
#include "game/services/ads/native_ads_object.h"
#include "game/ui/ui_button.h"

namespace game {

class UISpecialLevelOffer : public eng::Component {
  ENG_COMPONENT(UISpecialLevelOffer)
 public:
  static constexpr float kZoomFrom = 0.6f;
  static constexpr float kFade = 0.2f;
  static constexpr float kSkipAfter = 3.0f;
  // After asking for the video the accept control rests this long, in game time, which stands
  // still while a full-screen advertisement is up: a second press would ask for a second video.
  static constexpr float kRequestRest = 1.0f;

  eng::Ref<eng::GameObject> content;  // the panel that zooms in
  eng::Ref<eng::CanvasGroup> canvas;  // the popup's fading group
  eng::Ref<NativeAdsObject> nao;  // the native advertisement slot
  eng::Ref<eng::Image> levelAvatar;
  eng::Ref<UIButton> btnPlay;  // the accept control
  eng::Ref<UIButton> btnSkip;  // hidden until the timer shows it
  std::function<void()> OnClose;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

  void Show(const LevelAsset& level);
  void WatchAdsPlay();
  void PlaySpecialLevel();
  void Skip();
  eng::Co ShowSkipButton(float time);

  bool IsShown() const { return shown_; }
  // A video asked for by the accept control is still being waited for.
  bool IsRequesting() const { return requesting_; }

 private:
  // Draws the special-level popup's advertisement in nao, or its no-advertisement cover.
  void FillNative();
  void Close();

  bool shown_ = false;
  bool closing_ = false;
  bool requesting_ = false;
};

}  // namespace game
