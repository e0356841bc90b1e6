#include "engine/scene/templates.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/scene/background_scene_load.h"
#include "engine/scene/content_files.h"
#include "engine/scene/object_lookup.h"
#include "engine/scene/template_builder.h"

namespace eng {

Templates::Templates(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), files_(std::make_shared<ContentFiles>(std::move(contentDir))) {}

Templates::~Templates() = default;

void Templates::ForgetParsedFiles() { files_->Forget(); }

bool Templates::Exists(const std::string& path) const { return files_->TemplateExists(path); }

std::vector<std::string> Templates::TemplatePaths(std::string_view under) const {
  return files_->TemplatePaths(under);
}

std::vector<std::string> Templates::TextsIn(const std::string& path) const {
  std::vector<std::string> texts;
  std::set<std::string> seen, visited;
  std::vector<std::string> pending{path};
  while (!pending.empty()) {
    const std::string next = std::move(pending.back());
    pending.pop_back();
    if (!visited.insert(next).second || !files_->TemplateExists(next)) continue;
    std::shared_ptr<const nlohmann::json> document;
    try {
      document = files_->Load(next + ".json");
    } catch (const TemplateError&) {
      continue;  // building it will say what is wrong
    }
    if (!document) continue;
    std::vector<const nlohmann::json*> values{document.get()};
    while (!values.empty()) {
      const nlohmann::json& value = *values.back();
      values.pop_back();
      if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || !seen.insert(text).second) continue;
        texts.push_back(text);
        if (text.find('/') != std::string::npos) pending.push_back(text);  // perhaps a template it names
      } else if (value.is_structured()) {
        for (const nlohmann::json& inner : value) values.push_back(&inner);
      }
    }
  }
  return texts;
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
  // The tree is built under a detached holder, which nothing sees and nothing wakes; moving it
  // to its parent then attaches and wakes it in one step. On failure the holder takes it along.
  auto holder = std::make_unique<GameObject>(engine_, "");
  GameObject* root = holder->CreateChild("");
  TemplateBuilder builder(engine_, *files_);
  builder.BuildTemplate(path, *root);

  Scene* target = parent ? parent->GetScene() : &engine_.ActiveScene();
  builder.Finish(ObjectLookup({&engine_.ActiveScene(), &engine_.PersistentScene()}, {target, parent, {root}}));
  root->SetParent(parent, /*keepWorldPosition=*/false);
  return root;
}

std::unique_ptr<Scene> Templates::BuildScene(const std::string& name) {
  return AssembleScene(name, files_->LoadScene(name));
}

std::shared_ptr<AsyncSceneLoad> Templates::StartSceneLoad(const std::string& name) {
  return std::make_shared<BackgroundSceneLoad>(files_, name);
}

std::unique_ptr<Scene> Templates::FinishSceneLoad(AsyncSceneLoad& load) {
  auto* background = dynamic_cast<BackgroundSceneLoad*>(&load);
  if (!background) throw TemplateError("a scene load that StartSceneLoad did not start");
  // Waits for the worker if needed, and throws what it met.
  return AssembleScene(background->SceneName(), background->TakeScene());
}

std::unique_ptr<Scene> Templates::AssembleScene(const std::string& name, std::shared_ptr<const Json> document) {
  auto scene = std::make_unique<Scene>(engine_, name);
  TemplateBuilder builder(engine_, *files_);
  auto roots = builder.BuildScene(ContentFiles::SceneFile(name), std::move(document));

  // While it is built, the new scene stands in for the active one that it is about to replace.
  PendingPlacement placement{scene.get(), nullptr, {}};
  for (auto& root : roots) placement.roots.push_back(root.get());
  builder.Finish(ObjectLookup({scene.get(), &engine_.PersistentScene()}, std::move(placement)));
  for (auto& root : roots) scene->AddPendingRoot(std::move(root));
  return scene;
}

}  // namespace eng
