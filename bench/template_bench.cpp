// Instantiating and destroying a level-sized template: 200 objects, most with a component whose
// fields include a colour and an object reference. Levels are instantiated on a frame, so this
// must stay well inside one: budget 1 ms per instantiation and destruction in a release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace {

constexpr int kObjects = 200;

class BenchPiece : public eng::Component {
  ENG_COMPONENT(BenchPiece)
 public:
  float speed = 0;
  eng::Color tint;
  eng::Ref<eng::GameObject> target;
  void Reflect(eng::Fields& f) override {
    f("speed", speed);
    f("tint", tint);
    f("target", target);
  }
};
ENG_REGISTER_COMPONENT(BenchPiece);

// A root, then groups of ten objects: a group and its nine pieces.
nlohmann::json MakeBoard() {
  nlohmann::json root = {{"name", "Board"}, {"children", nlohmann::json::array()}};
  int made = 1;
  for (int g = 0; made < kObjects; ++g) {
    nlohmann::json group = {
        {"name", "Group" + std::to_string(g)}, {"position", {g, 0}}, {"children", nlohmann::json::array()}};
    ++made;
    for (int i = 0; i < 9 && made < kObjects; ++i, ++made) {
      nlohmann::json piece = {{"type", "BenchPiece"}, {"speed", i}, {"tint", "#FF8800"}, {"target", "Group0"}};
      group["children"].push_back(
          {{"name", "Piece" + std::to_string(i)}, {"position", {0, i}}, {"components", {piece}}});
    }
    root["children"].push_back(std::move(group));
  }
  return root;
}

// A content folder holding only the board, for the life of the run.
struct BenchContent {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "trickster_template_bench";
  BenchContent() {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Board.json") << MakeBoard().dump();
  }
  ~BenchContent() { std::filesystem::remove_all(dir); }
};

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
  static BenchContent content;
  eng::EngineConfig config;
  config.contentDir = content.dir;
  eng::Engine engine(config);
  engine.Destroy(engine.Instantiate("Board"));  // the file is parsed once, on a level's first visit

  for (auto _ : state) {
    eng::GameObject* board = engine.Instantiate("Board");
    benchmark::DoNotOptimize(board);
    engine.Destroy(board);  // outside a frame: torn down at once
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateAndDestroyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
