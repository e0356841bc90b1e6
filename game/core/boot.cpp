#include "game/core/boot.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"

namespace game {

void Boot(eng::Engine& engine, eng::Host&, const BootOptions& options) {
  eng::log::Info("Data folder: {}", options.dataDir.string());
  engine.LoadScene("Splash");
}

}  // namespace game
