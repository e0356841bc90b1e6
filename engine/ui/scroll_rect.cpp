#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Reflect(Fields& f) {
  UIInteractive::Reflect(f);
  f("content", content);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("clip", clip);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
  f("wheelStep", wheelStep);
}

namespace {
// How quickly a wheel turn's distance is covered: most of it within a fifth of a second.
constexpr float kWheelGlideRate = 14;
// Speeds below this (canvas units a second) end a glide.
constexpr float kRestSpeed = 8;
// A finger still this long (seconds) before it lifts has stopped the list.
constexpr double kRestBeforeRelease = 0.08;
}  // namespace

void ScrollRect::LateUpdate() {
  if (!scrolling_) Glide(GetEngine().GetTime().unscaledDeltaTime);
  ClampContent();
}

void ScrollRect::Glide(float dt) {
  if (!content || dt <= 0 || !IsGliding()) return;
  Vec2 step = velocity_ * dt;
  const float wheelShare = 1 - std::exp(-kWheelGlideRate * dt);
  Vec2 wheel = wheelPending_ * wheelShare;
  if (std::fabs(wheelPending_.x) < 1 && std::fabs(wheelPending_.y) < 1) wheel = wheelPending_;
  wheelPending_ -= wheel;
  const Vec2 before = content->anchoredPosition;
  MoveContent(step + wheel);
  const Vec2 moved = content->anchoredPosition - before;
  // Held at an end: the glide has nowhere to go.
  if (std::fabs(moved.x) < 0.01f && std::fabs(moved.y) < 0.01f) StopGlide();
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (std::fabs(velocity_.x) < kRestSpeed && std::fabs(velocity_.y) < kRestSpeed) velocity_ = {};
}

void ScrollRect::StopGlide() {
  velocity_ = {};
  wheelPending_ = {};
}

bool ScrollRect::OnWheel(float steps) {
  if (!content || (!vertical && !horizontal)) return false;
  velocity_ = {};
  // A step away from the user goes back up (or left) the list.
  if (vertical) wheelPending_.y -= steps * wheelStep;
  else wheelPending_.x += steps * wheelStep;
  return true;
}

void ScrollRect::OnDisable() {
  EndDrag();
  StopGlide();
  UIInteractive::OnDisable();
}

bool ScrollRect::ContentBounds(Bounds& out) const {
  // The content is laid out in the viewport's own space, so it must be a direct child.
  if (!content || content->Object().Parent() != &Object()) return false;
  out.viewport = GetPlacement().rect;
  out.content = content->RectInParent(out.viewport);
  return true;
}

Vec2 ScrollRect::ScrollRange() const {
  Bounds b;
  if (!ContentBounds(b)) return {};
  return {std::max(0.0f, b.content.w - b.viewport.w), std::max(0.0f, b.content.h - b.viewport.h)};
}

// With a viewport 100 high and content 300 high the range is 200, so the content's top stays 0 to
// 200 above the viewport's top. Content that fits has range 0 and is pinned to the top or left.
void ScrollRect::ClampContent() {
  Bounds b;
  if (!ContentBounds(b)) return;
  const Vec2 range = ScrollRange();
  Vec2 shift{};
  if (horizontal) {
    // The left edge stays between the viewport's left edge and RANGE beyond it.
    shift.x = math::Clamp(b.content.x, b.viewport.x - range.x, b.viewport.x) - b.content.x;
  }
  if (vertical) {
    const float top = b.content.y + b.content.h, viewTop = b.viewport.y + b.viewport.h;
    shift.y = math::Clamp(top, viewTop, viewTop + range.y) - top;
  }
  content->anchoredPosition += shift;
}

void ScrollRect::MoveContent(Vec2 delta) {
  if (!content) return;
  content->anchoredPosition += Vec2{horizontal ? delta.x : 0, vertical ? delta.y : 0};
  ClampContent();
}

// With a range of 200, a content top 50 above the viewport's top gives 1 - 50/200 = 0.75. An axis
// without range reports its starting end, which also avoids dividing by zero.
Vec2 ScrollRect::NormalizedPosition() const {
  Bounds b;
  if (!ContentBounds(b)) return {0, 1};
  const Vec2 range = ScrollRange();
  const float top = b.content.y + b.content.h, viewTop = b.viewport.y + b.viewport.h;
  return {range.x > 0 ? math::Clamp01((b.viewport.x - b.content.x) / range.x) : 0.0f,
          range.y > 0 ? math::Clamp01(1 - (top - viewTop) / range.y) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Bounds b;
  if (!ContentBounds(b)) return;
  const Vec2 range = ScrollRange();
  Vec2 shift{};
  if (horizontal) shift.x = (b.viewport.x - math::Clamp01(position.x) * range.x) - b.content.x;
  if (vertical) {
    const float top = b.content.y + b.content.h, viewTop = b.viewport.y + b.viewport.h;
    shift.y = (viewTop + (1 - math::Clamp01(position.y)) * range.y) - top;
  }
  content->anchoredPosition += shift;
}

TweenHandle ScrollRect::ScrollTo(Vec2 position, float duration) {
  StopGlide();
  return GetEngine().GetTweens().To(
      this, [this] { return NormalizedPosition(); }, [this](Vec2 p) { SetNormalizedPosition(p); },
      Vec2{math::Clamp01(position.x), math::Clamp01(position.y)}, duration);
}

// An exact diagonal is refused. The scroll range is not consulted, so a list whose content fits
// still takes the drag.
bool ScrollRect::TakesDragAlong(Vec2 d) const {
  if (!content) return false;
  return (vertical && std::fabs(d.y) > std::fabs(d.x)) || (horizontal && std::fabs(d.x) > std::fabs(d.y));
}

void ScrollRect::BeginDrag(Vec2 from) {
  scrolling_ = true;
  lastDrag_ = from;
  StopGlide();
}

void ScrollRect::DragTo(Vec2 screen) {
  if (!scrolling_) return;
  // The finger's move in the viewport's space, which is where the content is laid out.
  Vec2 delta = LocalToScreen().Inverse().ApplyVector(screen - lastDrag_);
  lastDrag_ = screen;
  MoveContent(delta);
  // The release glides on at the finger's recent speed.
  const Time& time = GetEngine().GetTime();
  if (delta != Vec2{}) lastMoveAt_ = time.unscaledTime;
  if (time.unscaledDeltaTime > 0)
    velocity_ = velocity_ * 0.5f + Vec2{horizontal ? delta.x : 0, vertical ? delta.y : 0} * (0.5f / time.unscaledDeltaTime);
}

void ScrollRect::EndDrag() {
  // A finger that came to rest before lifting lets the list stay where it is.
  if (scrolling_ && (!inertia || GetEngine().GetTime().unscaledTime - lastMoveAt_ > kRestBeforeRelease)) velocity_ = {};
  scrolling_ = false;
}

// Starts from the press, not the current point, so the distance spent reaching dragThreshold is
// scrolled too.
void ScrollRect::OnDragBegun(const PointerEvent&) { BeginDrag(PressPosition()); }
void ScrollRect::OnDragged(const PointerEvent& e) { DragTo(e.screenPosition); }
void ScrollRect::OnDragEnded(const PointerEvent&) { EndDrag(); }

void ScrollRect::BeginSubtree(RenderContext& ctx, const Placement& at) {
  if (!clip || !ctx.Sdl()) return;
  savedClip_ = PushClipRect(ctx.Sdl(), TransformedBounds(ctx.View() * at.toCanvas, at.rect));
  clipPushed_ = true;
}

void ScrollRect::EndSubtree(RenderContext& ctx, const Placement&) {
  // Tests the flag rather than clip, so a pushed clip is restored even if clip was switched off in
  // between.
  if (!clipPushed_) return;
  RestoreClipRect(ctx.Sdl(), savedClip_);
  clipPushed_ = false;
}

}  // namespace eng
