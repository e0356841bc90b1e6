#pragma once
// The records an advertisement network hands its listeners: what was shown (the ad-information
// record), why something failed, and what the network learnt at initialisation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ads {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };

// The format's name as ad-information records and reports carry it ("INTER", "REWARDED", ...).
std::string_view AdFormatName(AdFormat format);

// One advertisement as the network served it.
struct AdInfo {
  std::string placement;         // what the show was asked with; empty when none
  std::string networkName;       // the network that filled it
  std::string adUnitIdentifier;  // the unit it was asked for
  std::string adFormat;          // AdFormatName
  double revenue = 0;            // US dollars
};

struct AdError {
  std::string message;
};

// Where the player is, for the consent rules: the GDPR geography is the European Economic Area
// and the United Kingdom.
enum class ConsentGeography { Unknown, Gdpr, Other };

// What the network reports once initialised.
struct SdkConfiguration {
  std::string countryCode;  // two letters
  ConsentGeography consentFlowUserGeography = ConsentGeography::Unknown;
};

// A list of listeners. Listeners added while it fires hear from the next firing on.
template <class... Args>
class AdEvent {
 public:
  void Add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void operator()(const Args&... args) const {
    const std::vector<std::function<void(Args...)>> current = listeners_;
    for (const auto& listener : current)
      if (listener) listener(args...);
  }
  bool Empty() const { return listeners_.empty(); }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace eng::ads
