#pragma once
// Starts the game in an engine: the preference store, the platform services, the first scene.
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "game/services/analytics/local_services.h"

namespace eng {
class SpriteManifest;
}  // namespace eng

namespace eng {
class Engine;
class Host;
namespace ads {
class DirectSdk;
class MediationSdk;
}
}

namespace game {

struct BootOptions {
  std::filesystem::path dataDir;
  bool testMode = false;
  std::string region;  // empty: from the system locale
  // The advertisement network the mediation controller drives; none: no advertisements.
  eng::ads::MediationSdk* adNetwork = nullptr;
  // The network the direct advertisement controller drives; none: no direct advertisements.
  eng::ads::DirectSdk* directAdNetwork = nullptr;
  FetchOutcome remoteConfig = FetchOutcome::Ok;  // how the local configuration server answers
  // The sprite manifests read ahead (eng::StartReadingSpriteManifest); none: read them here.
  std::shared_future<std::shared_ptr<eng::SpriteManifest>> sprites;
};

void Boot(eng::Engine& engine, eng::Host& host, const BootOptions& options);

}  // namespace game
