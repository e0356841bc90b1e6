/*
 * Builds a skeleton player from the component's fields when first needed and drives it through the
 * frame. Update moves the clocks, LateUpdate turns them into a pose and Draw shows that pose.
 * These and the accessors all go through Player(), so none depends on Start having run.
 */
#include "engine/anim/skeleton_renderer.h"

#include "engine/anim/skeleton_drawing.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(SkeletonRenderer);

void SkeletonRenderer::Reflect(Fields& f) {
  f("skeleton", skeleton)("skin", skin)("animation", animation)("loop", loop)("timeScale", timeScale);
  f("flipX", flipX)("flipY", flipY)("color", color)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

SkeletonPlayer* SkeletonRenderer::Player() {
  if (!skeleton.asset) {
    player_.reset();
    return nullptr;
  }
  // Compares the asset pointer, so a swapped asset gets a new player; pointers from GetSkeleton()
  // and State() die with the old one.
  if (player_ && player_->skeleton.SharedData() == skeleton.asset) return player_.get();
  player_ = std::make_unique<SkeletonPlayer>(skeleton.asset);
  // Fields are copied in only here; later changes to them do not reach a living player.
  player_->state.timeScale = timeScale;
  player_->skeleton.flipX = flipX;
  player_->skeleton.flipY = flipY;
  if (!player_->skeleton.SetSkin(skin))
    log::Error("{}: skeleton \"{}\" has no skin \"{}\"", Object().Path(), skeleton.name, skin);
  if (!animation.empty()) player_->state.SetAnimation(0, animation, loop);
  // Posed at once, so a Draw before the first LateUpdate has world transforms.
  player_->Pose();
  return player_.get();
}

void SkeletonRenderer::Start() {
  if (!Player()) log::Error("{}: SkeletonRenderer has no skeleton", Object().Path());
}

void SkeletonRenderer::Update() {
  if (SkeletonPlayer* p = Player()) p->state.Update(GetEngine().GetTime().deltaTime);
}

void SkeletonRenderer::LateUpdate() {
  if (SkeletonPlayer* p = Player()) p->Pose();
}

void SkeletonRenderer::UpdateWith(float delta) {
  if (SkeletonPlayer* p = Player()) p->Update(delta);
}

void SkeletonRenderer::Draw(RenderContext& ctx) {
  if (SkeletonPlayer* p = Player()) DrawSkeleton(ctx, p->skeleton, GetTransform().WorldMatrix(), color);
}

Skeleton* SkeletonRenderer::GetSkeleton() {
  SkeletonPlayer* p = Player();
  return p ? &p->skeleton : nullptr;
}

AnimationState* SkeletonRenderer::State() {
  SkeletonPlayer* p = Player();
  return p ? &p->state : nullptr;
}

}  // namespace eng
