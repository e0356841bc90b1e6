// The remote configuration on any server answer, as a broken or hostile remote_config.json would
// be: parsing never crashes, and whatever the values, the advertisement tuning that comes out is
// inside its sane range.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/services/analytics/analytics_sdk.h"
#include "game/services/analytics/remote_config_values.h"

namespace {

// The server's values in force over the registered defaults, as after a successful fetch.
class ServedValues : public game::RemoteConfigService {
 public:
  explicit ServedValues(std::map<std::string, std::int64_t> values) : values_(std::move(values)) {}
  void SetDefaultsAsync(const std::map<std::string, std::int64_t>&) override {}
  void FetchAsync(std::chrono::seconds, std::function<void(game::TaskOutcome)>) override {}
  game::LastFetchInfo Info() const override { return {}; }
  void FetchAndActivateAsync() override {}
  std::optional<std::int64_t> GetLong(const std::string& key) const override {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    const auto defaults = game::remote_config::Defaults();
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return std::nullopt;
  }

 private:
  std::map<std::string, std::int64_t> values_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  (void)quiet;
  std::string errors;
  const auto values =
      game::remote_config::ParseServerValues(std::string_view(reinterpret_cast<const char*>(data), size), errors);
  if (!values) return 0;
  const game::AdTuning tuning = game::remote_config::ReadAdTuning(ServedValues(*values));
  if (tuning.interAdsInterval && (*tuning.interAdsInterval < 0 || *tuning.interAdsInterval > 3600)) __builtin_trap();
  if (tuning.collapAdsLevels && *tuning.collapAdsLevels < 1) __builtin_trap();
  return 0;
}
