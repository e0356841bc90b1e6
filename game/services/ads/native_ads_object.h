#pragma once
// One native advertisement drawn in a screen: a frame (bg) holding one of the advertisement's
// pictures, fitted to the frame's width, height or both (within an optional size limit, 20 units
// of margin inside), its headline and the ad-choices icon, registered with the network so it
// counts impressions and presses. With no advertisement the no-advertisement cover shows.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/services/ads/native_ads.h"

namespace game {

// What a native picture is fitted to.
enum class Dimension { Width = 0, Height = 1, Both = 2 };

// The margin the picture keeps inside its fitted size, in each dimension.
inline constexpr float kNativePictureMargin = 20;

// The size a picture of TEXTURE pixels takes in a frame of BG units, fitted by FIT within LIMIT
// (a limit of 0 or less is none): nothing for a picture of zero size; never negative.
std::optional<eng::Vec2> FitNativePicture(Dimension fit, eng::Vec2 limit, eng::Vec2 bg, eng::Vec2 texture);

class NativeAdsObject : public eng::Component {
  ENG_COMPONENT(NativeAdsObject)
 public:
  Dimension fitBg = Dimension::Both;
  eng::Vec2 limitFitSize{0, 0};
  bool keepBgSize = false;
  eng::Ref<eng::UIRect> bg;       // the frame whose size the picture is fitted to
  eng::Ref<eng::Image> image;     // the picture
  eng::Ref<eng::GameObject> adchoice;
  eng::Ref<eng::GameObject> noAdCover;  // optional
  eng::Ref<eng::Label> txtHeadline;     // optional
  eng::Ref<eng::GameObject> canvas;     // what shows the advertisement; optional
  bool autoUseBgSize = false;           // authoring: take limitFitSize from bg once

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  // Draws AD, or the no-advertisement state when it is empty.
  void Parse(NativeAd ad);
  // Whether an advertisement is drawn here.
  bool HasAd() const { return static_cast<bool>(ad_); }
  const NativeAd& Ad() const { return ad_; }

 private:
  void HideAd();
  NativeAd ad_;
};

}  // namespace game

template <>
struct eng::EnumNames<game::Dimension> {
  static constexpr std::array<std::string_view, 3> names = {"Width", "Height", "Both"};
};
