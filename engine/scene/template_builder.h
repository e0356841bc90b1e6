#pragma once
// One instantiation of a template or a scene file, in three steps: build the detached object
// tree (objects, components, nested instances and their overrides), bind every component's
// fields, and resolve every reference. Nothing is attached and nothing wakes here, so a failure
// at any step leaves nothing behind: the caller drops the tree. Errors are TemplateErrors naming
// the file and the object path.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/fields.h"

namespace eng {

class Component;
class ContentFiles;
class Engine;
class GameObject;
class ObjectLookup;

class TemplateBuilder {
 public:
  TemplateBuilder(Engine& engine, ContentFiles& files);
  ~TemplateBuilder();
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;

  // Fills TARGET, a fresh detached object, from the template at PATH.
  void BuildTemplate(const std::string& path, GameObject& target);
  // One detached root per entry of the scene file's "objects". FILE is its path under content/.
  std::vector<std::unique_ptr<GameObject>> BuildScene(const std::string& file,
                                                      std::shared_ptr<const Json> scene);
  // Binds the fields of every component built, then resolves every reference; LOOKUP finds the
  // targets of "/" paths.
  void Finish(const ObjectLookup& lookup);

 private:
  // A file being read: messages name it, relative references start at its root.
  struct Frame {
    std::string file;                 // "Common/Hand.json"
    GameObject* root = nullptr;       // nullptr in a scene file: paths start at its top level
    std::string via;                  // " (in Level.json: Level/Hand)" for a nested instance
  };
  // Where a piece of JSON was written: a file and the object path within it.
  struct Origin {
    const Frame* frame = nullptr;
    std::string objectPath;
  };
  // A component and the field objects written for it: its own entry first, then the overrides
  // of enclosing instances in the order they apply; a later one wins for the keys it sets.
  struct ComponentEntry {
    Component* component = nullptr;
    struct Layer {
      Origin origin;
      const Json* fields;
    };
    std::vector<Layer> layers;
  };
  struct PendingReference {
    std::string path;
    std::function<bool(GameObject*)> assign;
    std::string expected;
    Origin origin;
    std::string component;
    std::string field;
  };
  class FieldContext;

  [[noreturn]] static void Fail(const Origin& where, const std::string& problem);
  static std::string Where(const Origin& origin);

  void FillFromTemplate(GameObject& target, const std::string& path, const Origin* use);
  void FillObject(GameObject& object, const Json& json, const Frame& frame, const std::string& parentPath,
                  std::string_view defaultName);
  void AddComponentEntry(GameObject& object, const Json& json, const Origin& where, size_t index);
  void ApplySet(GameObject& instance, const Json& set, const Origin& where);
  bool Property(GameObject& object, const std::string& key, const Json& value, const Origin& where);
  void Bind(const ComponentEntry& entry);
  void Resolve(const PendingReference& reference, const ObjectLookup& lookup);

  Engine& engine_;
  ContentFiles& files_;
  std::vector<std::shared_ptr<const Json>> documents_;  // kept alive while fields point into them
  std::deque<Frame> frames_;                            // stable addresses for Origins
  std::vector<std::string> building_;                   // template paths open, for cycles
  std::vector<ComponentEntry> entries_;
  std::unordered_map<const Component*, size_t> entryOf_;
  std::vector<PendingReference> references_;
  std::vector<GameObject*> sceneRoots_;
};

}  // namespace eng
