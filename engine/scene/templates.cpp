#include "engine/scene/templates.h"

#include "engine/core/engine.h"
#include "engine/scene/fields.h"

namespace eng {
// Placeholder until the template loader lands.
Templates::Templates(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), contentDir_(std::move(contentDir)) {}
Templates::~Templates() = default;
bool Templates::Exists(const std::string&) const { return false; }
GameObject* Templates::Instantiate(const std::string& path, GameObject*) {
  throw TemplateError(path + ": templates are not loadable yet");
}
std::unique_ptr<Scene> Templates::BuildScene(const std::string& name) {
  return std::make_unique<Scene>(engine_, name);
}
std::shared_ptr<AsyncSceneLoad> Templates::StartSceneLoad(const std::string&) { return nullptr; }
std::unique_ptr<Scene> Templates::FinishSceneLoad(AsyncSceneLoad&) { return nullptr; }

void FieldCodec<Color>::Read(const Json& j, Color& c, BindContext&) {
  Vec3 v = detail::Vector(j, 3, 3);
  c = {v.x, v.y, v.z, 1};
}
void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& t, BindContext&) { t.path = j.get<std::string>(); }
}  // namespace eng
