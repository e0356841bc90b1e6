/*
 * Builds small scenes of probe renderables and checks, by object name, which of them are drawn and
 * in what order. CollectRenderables walks the live objects and splits them into a world list and
 * an interface list. WorldDrawOrder then takes the world list, leaves out what the camera's mask
 * does not show and sorts the rest, while SortInterface orders the interface list in place.
 * Collecting comes first, and its order matters later: both sorts fall back on it among equals.
 */
#include "engine/render/draw_order.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "tests/engine/render/probe_renderable.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

using namespace eng;
using testing_support::ProbeRenderable;
using testing_support::ProbeSubtreeDrawer;
using testing_support::TestEngine;

std::vector<std::string> Names(const std::vector<Renderable*>& list) {
  std::vector<std::string> names;
  for (Renderable* r : list) names.push_back(r->Object().Name());
  return names;
}

struct Placed {
  const char* name;
  int layer, order;
  float z;
};

struct OrderCase {
  const char* what;
  std::vector<Placed> scene;  // in scene order
  std::vector<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class WorldOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(WorldOrder, SortsByLayerThenOrderThenFartherZThenScene) {
  TestEngine engine;
  Camera* camera = engine->CreateObject("Camera")->AddComponent<Camera>();
  for (const Placed& p : GetParam().scene) {
    GameObject* o = engine->CreateObject(p.name);
    o->GetTransform().SetPosition({0, 0, p.z});
    auto* r = o->AddComponent<ProbeRenderable>();
    r->sortingLayer = p.layer;
    r->sortingOrder = p.order;
  }
  DrawLists lists = CollectRenderables(*engine);
  EXPECT_EQ(Names(WorldDrawOrder(lists.world, *camera)), GetParam().expected);
}

// In "layer beats order" the object with order -5 would come first by order alone, yet its layer 1
// puts it after layer 0. In the last case the scene lists the objects in the reverse of the
// expected order, so leaving them unsorted would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldOrder,
    testing::Values(
        OrderCase{"layer beats order", {{"high", 1, -5, 0}, {"low", 0, 50, 0}}, {"low", "high"}},
        OrderCase{"order beats depth", {{"front", 0, 2, -3}, {"back", 0, 1, 3}}, {"back", "front"}},
        OrderCase{"farther z first", {{"near", 0, 0, -1}, {"far", 0, 0, 4}, {"mid", 0, 0, 1}}, {"far", "mid", "near"}},
        OrderCase{"ties keep scene order", {{"a", 0, 0, 0}, {"b", 0, 0, 0}, {"c", 0, 0, 0}}, {"a", "b", "c"}},
        OrderCase{"negative layers and orders", {{"ui", 0, 0, 0}, {"bg", -1, 0, 0}, {"sky", -1, -10, 0}},
                  {"sky", "bg", "ui"}}),
    [](const testing::TestParamInfo<OrderCase>& param) {
      std::string name = param.param.what;
      // Test names may hold only letters, digits and underscores, so "farther z first" becomes
      // "farther_z_first". Two cases that differ only in punctuation would clash. The cast is
      // needed because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(WorldOrder, CameraSeesOnlyTheLayersInItsMask) {
  TestEngine engine;
  Camera* camera = engine->CreateObject("Camera")->AddComponent<Camera>();
  // A mask has one bit per layer: 1u << 3 shows layer 3 alone. The other object keeps the layer it
  // was created with, whose bit is not set.
  camera->cullingMask = 1u << 3;
  GameObject* seen = engine->CreateObject("seen");
  seen->SetLayer(3);
  seen->AddComponent<ProbeRenderable>();
  engine->CreateObject("hidden")->AddComponent<ProbeRenderable>();
  EXPECT_EQ(Names(WorldDrawOrder(CollectRenderables(*engine).world, *camera)), std::vector<std::string>{"seen"});
}

TEST(CollectRenderables, SkipsInactiveObjectsAndDisabledComponents) {
  TestEngine engine;
  engine->CreateObject("drawn")->AddComponent<ProbeRenderable>();
  GameObject* off = engine->CreateObject("inactive parent");
  engine->CreateObject("child of inactive", off)->AddComponent<ProbeRenderable>();
  // Only the parent is switched off; the child is skipped because of its ancestor, not through a
  // flag of its own.
  off->SetActive(false);
  engine->CreateObject("disabled")->AddComponent<ProbeRenderable>()->SetEnabled(false);
  EXPECT_EQ(Names(CollectRenderables(*engine).world), std::vector<std::string>{"drawn"});
}

TEST(CollectRenderables, WalksTheActiveSceneThenThePersistentOneDepthFirst) {
  TestEngine engine;
  GameObject* kept = engine->CreateObject("kept");
  kept->AddComponent<ProbeRenderable>();
  // This object is created first but expected last, since it now belongs to the persistent scene,
  // which is walked after the active one.
  engine->DontDestroyOnLoad(kept);
  GameObject* a = engine->CreateObject("a");
  a->AddComponent<ProbeRenderable>();
  engine->CreateObject("a child", a)->AddComponent<ProbeRenderable>();
  engine->CreateObject("b")->AddComponent<ProbeRenderable>();
  EXPECT_EQ(Names(CollectRenderables(*engine).world), (std::vector<std::string>{"a", "a child", "b", "kept"}));
}

TEST(CollectRenderables, LeavesASubtreeToTheRenderableThatDrawsIt) {
  TestEngine engine;
  GameObject* canvas = engine->CreateObject("world canvas");
  canvas->AddComponent<ProbeSubtreeDrawer>();
  engine->CreateObject("inside", canvas)->AddComponent<ProbeRenderable>();
  engine->CreateObject("outside")->AddComponent<ProbeRenderable>();
  // The drawer itself is listed, but not the object under it, which would otherwise be drawn
  // twice.
  EXPECT_EQ(Names(CollectRenderables(*engine).world), (std::vector<std::string>{"world canvas", "outside"}));
}

TEST(CollectRenderables, SeparatesInterfaceAndTakesOnlyTheOutermost) {
  TestEngine engine;
  GameObject* top = engine->CreateObject("overlay");
  top->AddComponent<ProbeRenderable>()->interface = true;
  // Marked as interface like its parent, yet absent from the list: the outermost one answers for
  // everything under it.
  engine->CreateObject("nested", top)->AddComponent<ProbeRenderable>()->interface = true;
  engine->CreateObject("sprite")->AddComponent<ProbeRenderable>();
  DrawLists lists = CollectRenderables(*engine);
  EXPECT_EQ(Names(lists.world), std::vector<std::string>{"sprite"});
  EXPECT_EQ(Names(lists.interface), std::vector<std::string>{"overlay"});
}

TEST(SortInterface, BySortingOrderKeepingSceneOrderAmongEquals) {
  TestEngine engine;
  for (auto [name, order] : {std::pair{"popup", 10}, {"hud", 0}, {"cover", 100}, {"bar", 0}}) {
    auto* r = engine->CreateObject(name)->AddComponent<ProbeRenderable>();
    r->interface = true;
    r->sortingOrder = order;
  }
  DrawLists lists = CollectRenderables(*engine);
  SortInterface(lists.interface);
  // "hud" and "bar" both have order 0 and stay in the order they were created, so the sort has to
  // be stable.
  EXPECT_EQ(Names(lists.interface), (std::vector<std::string>{"hud", "bar", "popup", "cover"}));
}

}  // namespace
