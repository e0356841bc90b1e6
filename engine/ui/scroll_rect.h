#pragma once
// A scroll list: its object's rectangle is the viewport, CONTENT (a child's rectangle, usually
// larger) moves inside it. Dragging scrolls with the finger; the content is held so it always
// covers the viewport (or sits at the top / left when it is smaller). Drags that begin on a
// widget in the list and run mostly along the scroll axis scroll the list.
//
// The normalised position runs 0..1 on each axis: horizontally 0 shows the left end, vertically
// 1 shows the top, as lists usually start there.
#include "engine/input/wheel_receiver.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen_clip.h"
#include "engine/ui/ui_interactive.h"

namespace eng {

class ScrollRect : public UIInteractive, public WheelReceiver {
  ENG_COMPONENT(ScrollRect)
 public:
  Ref<UIRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool clip = true;
  bool inertia = true;
  // The share of the glide's speed left after one second.
  float decelerationRate = 0.135f;
  float wheelStep = 180;  // canvas units a wheel step scrolls

  void Reflect(Fields& f) override;
  void LateUpdate() override;
  void OnDisable() override;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, NormalizedPosition().y}); }
  // Tweens the normalised position (the tween ends with this list); a glide stops.
  TweenHandle ScrollTo(Vec2 position, float duration);

  // How far the content can travel inside the viewport, in canvas units (0 where it fits).
  Vec2 ScrollRange() const;
  // Moves the content by DELTA canvas units along the scroll axes, then holds it in bounds.
  void MoveContent(Vec2 delta);
  // Holds the content in bounds (also done every frame, for content that grows or shrinks).
  void ClampContent();

  // A drag that moved by SCREEN_DELTA so far belongs to this list.
  bool TakesDragAlong(Vec2 screenDelta) const;
  // Scrolling by a drag from FROM (screen pixels); widgets in the list hand their drags over here.
  void BeginDrag(Vec2 from);
  void DragTo(Vec2 screen);
  void EndDrag();
  bool IsScrolling() const { return scrolling_; }
  // Still moving after a release or a wheel turn.
  bool IsGliding() const { return velocity_ != Vec2{} || wheelPending_ != Vec2{}; }
  void StopGlide();

  bool OnWheel(float steps) override;

  bool ClipsChildren() const override { return clip; }
  void BeginSubtree(RenderContext& ctx, const Placement& at) override;
  void EndSubtree(RenderContext& ctx, const Placement& at) override;

 protected:
  void OnDragBegun(const PointerEvent& e) override;
  void OnDragged(const PointerEvent& e) override;
  void OnDragEnded(const PointerEvent& e) override;

 private:
  struct Bounds {
    Rect viewport;  // in the viewport's local space
    Rect content;   // the same space
  };
  bool ContentBounds(Bounds& out) const;

  void Glide(float dt);

  bool scrolling_ = false;
  Vec2 lastDrag_{};
  Vec2 velocity_{};      // canvas units a second, after a release
  double lastMoveAt_ = 0;  // real time of the finger's last move
  Vec2 wheelPending_{};  // what the wheel asked for and the glide has not moved yet
  ClipRectState savedClip_;
  bool clipPushed_ = false;
};

}  // namespace eng
