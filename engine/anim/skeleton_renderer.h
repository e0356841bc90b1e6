#pragma once
// Shows a skeleton at its object's transform: advances its animations with the game's deltaTime
// in Update (completion callbacks run there), poses it in LateUpdate, so animations set by any
// component during the frame already show, and draws its slots through the render context.
//
// Template fields: skeleton (asset name), skin, animation (played on track 0 from the start),
// loop, timeScale (the animation state's, at creation), flipX, flipY, color, sortingLayer,
// sortingOrder. Game code reaches the skeleton and its animation state through GetSkeleton()
// and State(), which exist once a skeleton asset is set.
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset_library.h"
#include "engine/core/renderable.h"

namespace eng {

class SkeletonRenderer : public Renderable {
  ENG_COMPONENT(SkeletonRenderer)
 public:
  AssetRef<SkeletonData> skeleton;
  std::string skin;
  std::string animation;
  bool loop = true;
  float timeScale = 1;
  bool flipX = false;
  bool flipY = false;

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Draw(RenderContext& ctx) override;

  // Advances the animation by DELTA seconds and poses the skeleton at once; for real-time
  // playback, which passes real seconds while the game's time stands still.
  void UpdateWith(float delta);

  // nullptr while no skeleton asset is set.
  Skeleton* GetSkeleton();
  AnimationState* State();

 private:
  // Builds (or rebuilds, after the asset changed) the skeleton from the fields.
  SkeletonPlayer* Player();

  std::unique_ptr<SkeletonPlayer> player_;
};

}  // namespace eng
