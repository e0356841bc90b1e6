#pragma once
// A general message popup over a dark backdrop: its text, a yes control that runs the callback
// once and closes the popup, and the control that opened it, which stays disabled while the popup
// is up. The banner advertisement makes way while it shows.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_event.h"
#include "game/ui/ui_button.h"

namespace game {

class PopUp : public eng::Component {
  ENG_COMPONENT(PopUp)
 public:
  eng::Ref<eng::Image> bg;
  eng::Ref<eng::CanvasGroup> content;
  eng::Ref<eng::Label> txtContent;
  eng::Ref<UIButton> callButton;
  eng::Ref<UIButton> yesButton;
  eng::UIEvent<> onShown;
  std::function<void()> onYesCallback;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void Show();
  void Hide();
  void SetContent(const std::string& text);
  void SetCallback(std::function<void()> callback) { onYesCallback = std::move(callback); }
  // Runs the stored callback once and forgets it.
  void OnCallback();
};

}  // namespace game
