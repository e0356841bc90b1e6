/*
 * Shows and hides a help panel built from a template on each opening and destroyed on closing. The
 * root reference is the open state; a frame hook, registered for the object's lifetime, reads the
 * keys.
 */
#include "engine/platform/help_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace eng {

HelpOverlay::HelpOverlay(Engine& engine, std::string templatePath)
    : engine_(engine), templatePath_(std::move(templatePath)) {
  engine_.AddFrameHook(this);
}

HelpOverlay::~HelpOverlay() {
  *self_ = nullptr;
  Close();
  engine_.RemoveFrameHook(this);
}

void HelpOverlay::Open() {
  if (IsOpen()) return;
  GameObject* root = engine_.Instantiate(templatePath_);
  if (!root) {
    log::Error("Help: no panel {}", templatePath_);
    return;
  }
  engine_.DontDestroyOnLoad(root);
  root_ = Ref<GameObject>(root);
  if (GameObject* close = root->Find(kCloseControl))
    if (auto* button = close->GetComponent<Button>())
      button->onClick.AddListener([self = self_] {
        // The listener shares self_ rather than holding a bare pointer, so it can see the null the
        // destructor writes.
        if (HelpOverlay* help = *self) help->Close();
      });
  log::Info("Help opened");
}

void HelpOverlay::Close() {
  if (!root_) return;
  engine_.Destroy(root_.Get());
  root_ = Ref<GameObject>();
  log::Info("Help closed");
}

void HelpOverlay::BeforeUpdate(Engine& engine) {
  Input& input = engine.GetInput();
  if (input.GetKeyDown(kKey)) {
    if (IsOpen()) Close();
    else Open();
  }
  // TakeBack is reached only while the panel is open; otherwise the press is left for others.
  if (IsOpen() && input.TakeBack()) Close();
}

}  // namespace eng
