#pragma once
// A renderable for renderer tests: writes its object's name down when drawn, optionally an
// interface element or a subtree drawer, and fills a rectangle when given a colour.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/render/render_context.h"

namespace testing_support {

class ProbeRenderable : public eng::Renderable {
  ENG_COMPONENT(ProbeRenderable)
 public:
  std::vector<std::string>* drawn = nullptr;
  bool interface = false;
  eng::Rect fill{};  // local space; nothing drawn when empty
  float groupAlpha = 1;

  void Draw(eng::RenderContext& ctx) override {
    if (drawn) drawn->push_back(Object().Name());
    if (fill.w <= 0) return;
    ctx.PushAlpha(groupAlpha);
    ctx.FillRect(fill, GetTransform().WorldMatrix(), color);
    ctx.PopAlpha();
  }
  bool IsInterface() const override { return interface; }
};

class ProbeSubtreeDrawer : public ProbeRenderable, public eng::DrawsSubtree {};

}  // namespace testing_support
