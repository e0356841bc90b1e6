#pragma once
// The consent rules of our advertisement network: which countries are in the GDPR geography, and
// the player's answer, kept in the network's own file in the data folder ("ad_consent.json"), apart
// from the game's saved data.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/ads/ad_types.h"

namespace eng::ads {

// The European Economic Area and the United Kingdom are GDPR; other two-letter regions are
// other; an empty or malformed region is unknown.
ConsentGeography ConsentGeographyFor(std::string_view region);

class ConsentStore {
 public:
  static constexpr const char* kFileName = "ad_consent.json";

  // DATA_DIR empty: nothing is read or kept.
  explicit ConsentStore(std::filesystem::path dataDir);
  // The answer given, or nothing when never asked (or the file cannot be read).
  std::optional<bool> Answer() const { return answer_; }
  // Keeps the answer; a file that cannot be written is logged and the answer holds for this run.
  void Store(bool consented);

 private:
  std::filesystem::path file_;
  std::optional<bool> answer_;
};

}  // namespace eng::ads
