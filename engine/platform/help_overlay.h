#pragma once
// The desktop's help: F1 opens, over everything, a panel listing the controls and the stand-ins
// for phone gestures (a template of the content, kept in the persistent scene so it stays over
// every scene change), and F1, Escape (the back button) or its close control closes it. While it
// is open it takes every press, and it answers the back button before anything under it.
#include <SDL_scancode.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace eng {

class HelpOverlay : public FrameHook {
 public:
  static constexpr SDL_Scancode kKey = SDL_SCANCODE_F1;
  static constexpr const char* kCloseControl = "Panel/Close";  // a Button under the root

  // TEMPLATE_PATH names the panel (relative to content/, without ".json"). Made before the other
  // overlays of the platform, it looks at the back button first.
  HelpOverlay(Engine& engine, std::string templatePath);
  ~HelpOverlay() override;
  HelpOverlay(const HelpOverlay&) = delete;
  HelpOverlay& operator=(const HelpOverlay&) = delete;

  bool IsOpen() const { return static_cast<bool>(root_); }
  GameObject* Root() const { return root_.Get(); }
  void Open();
  void Close();

  void BeforeUpdate(Engine& engine) override;

 private:
  Engine& engine_;
  std::string templatePath_;
  Ref<GameObject> root_;
  // The close control's listener checks it, so a press after the overlay is gone is ignored.
  std::shared_ptr<HelpOverlay*> self_ = std::make_shared<HelpOverlay*>(this);
};

}  // namespace eng
