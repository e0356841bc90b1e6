#pragma once
// The start-up scene: counts the launch, loads the stage scene in the background behind a loading
// bar, and opens it once loaded and either the app-open advertisement has closed or the bar is
// full with no advertisement on screen.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace eng {
class AsyncSceneLoad;
}

namespace game {

class UIProgress;

class SplashController : public eng::Component {
  ENG_COMPONENT(SplashController)
 public:
  std::string sceneToLoad = "Game";
  eng::Ref<UIProgress> loadingBar;
  float loadTime = 6;

  bool isDoneLoading = false;
  bool showAOA = false;
  int appOpen = 0;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

  const std::shared_ptr<eng::AsyncSceneLoad>& Load() const { return load_; }

 private:
  // Lets the loaded stage scene open, saying WHY in the log.
  void AllowActivation(const char* why);
  std::shared_ptr<eng::AsyncSceneLoad> load_;
};

}  // namespace game
