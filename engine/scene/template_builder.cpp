/*
 * Turns template and scene JSON into a detached object tree, then fills in component fields and
 * object references. Building recurses: FillObject handles one JSON object and calls
 * FillFromTemplate where that object is itself an instance. Object properties are applied on the
 * spot, but component fields are only recorded, as layers pointing into the loaded documents.
 * Finish has to come after building: it binds the layers, which queues the references, and then
 * resolves them, so a reference can reach an object built later than the one holding it.
 */
#include "engine/scene/template_builder.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/object_lookup.h"
#include "engine/scene/templates.h"

namespace eng {

namespace {

// Keys of a component entry that are not fields.
bool IsReserved(std::string_view key) { return key == "type" || key == "enabled"; }

// The result points into OBJECT and lives only as long as its document. Null means the key is
// absent; a key with a JSON null value still gives a pointer.
const Json* Member(const Json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string Join(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

// "StageLevel/Level_1" gives "Level_1". Without a slash, rfind returns npos, which wraps to 0 when
// 1 is added, so the whole path is returned.
std::string LastName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The object keys that an instance's "set" may change too. False for any other key; throws
// FieldError for a value of the wrong type.
bool SetProperty(GameObject& object, const std::string& key, const Json& value) {
  Transform& transform = object.GetTransform();
  if (key == "active") {
    if (!value.is_boolean()) throw FieldError("expected true or false, found " + value.dump());
    object.SetActive(value.get<bool>());
  } else if (key == "tag") {
    if (!value.is_string()) throw FieldError("expected a string, found " + value.dump());
    object.SetTag(value.get<std::string>());
  } else if (key == "layer") {
    // Layers are bits of a camera's culling mask.
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 31)
      throw FieldError("expected a whole number from 0 to 31, found " + value.dump());
    object.SetLayer(value.get<int>());
  } else if (key == "position") {
    transform.SetLocalPosition(detail::Vector(value, 2, 3));
  } else if (key == "rotation") {
    transform.SetLocalRotation(detail::Number(value));
  } else if (key == "scale") {
    // A single number scales x and y only: 2 becomes (2, 2, 1).
    if (value.is_number()) {
      float s = detail::Number(value);
      transform.SetLocalScale({s, s, 1});
    } else {
      Vec3 s = detail::Vector(value, 2, 3);
      // A z that was not written must end up as 1, so [2, 3] becomes (2, 3, 1). Both the list and
      // the object form are checked for it.
      const bool hasZ = value.is_array() ? value.size() > 2 : value.contains("z");
      if (!hasZ) s.z = 1;
      transform.SetLocalScale(s);
    }
  } else {
    return false;
  }
  return true;
}

// With two components of one type on an object, a "set" can therefore reach only the first.
Component* FirstOfType(const GameObject& object, std::string_view type) {
  for (auto& c : object.Components())
    if (c->TypeName() == type) return c.get();
  return nullptr;
}

}  // namespace

// Binds one layer of a component's fields, queueing its references with where they were written.
class TemplateBuilder::FieldContext final : public BindContext {
 public:
  FieldContext(TemplateBuilder& builder, const Origin& origin, std::string_view component)
      : builder_(builder), origin_(origin), component_(component) {}

  Engine& GetEngine() override { return builder_.engine_; }
  void BeginField(std::string_view name) override { field_ = name; }
  void DeferReference(std::string path, std::function<bool(GameObject*)> assign,
                      std::string_view expected) override {
    // Origin, component and field are copied, because the reference is resolved in Finish, after
    // this context is gone.
    builder_.references_.push_back(
        {std::move(path), std::move(assign), std::string(expected), origin_, component_, field_});
  }
  bool TemplateExists(const std::string& path) override { return builder_.files_.TemplateExists(path); }

 private:
  TemplateBuilder& builder_;
  // Held by reference: the layer being bound must outlive this context.
  const Origin& origin_;
  std::string component_;
  std::string field_;
};

TemplateBuilder::TemplateBuilder(Engine& engine, ContentFiles& files) : engine_(engine), files_(files) {}
TemplateBuilder::~TemplateBuilder() = default;

std::string TemplateBuilder::Where(const Origin& origin) {
  return origin.objectPath.empty() ? origin.frame->file : origin.frame->file + ": " + origin.objectPath;
}

// The chain of enclosing instances goes last, as in: Common/Hand.json: Hand/Thumb: unknown key "x"
// (in Level.json: Level/Hand).
void TemplateBuilder::Fail(const Origin& where, const std::string& problem) {
  throw TemplateError(Where(where) + ": " + problem + where.frame->via);
}

// ---- Building the tree -------------------------------------------------------------------------

void TemplateBuilder::BuildTemplate(const std::string& path, GameObject& target) {
  FillFromTemplate(target, path, nullptr);
}

std::vector<std::unique_ptr<GameObject>> TemplateBuilder::BuildScene(const std::string& file,
                                                                     std::shared_ptr<const Json> scene) {
  // The recorded layers keep raw pointers into this JSON until Finish, so the builder shares
  // ownership of it.
  documents_.push_back(scene);
  // The null root marks a scene file; Resolve then starts relative paths at sceneRoots_ instead of
  // at one object.
  const Frame& frame = frames_.emplace_back(Frame{file, nullptr, ""});
  const Origin top{&frame, ""};
  if (!scene->is_object()) Fail(top, "expected {\"objects\": [...]}, found " + scene->dump());
  for (auto& [key, value] : scene->items())
    if (key != "objects") Fail(top, "unknown key " + Quoted(key));

  std::vector<std::unique_ptr<GameObject>> roots;
  const Json* objects = Member(*scene, "objects");
  // A scene without "objects" is valid and simply empty.
  if (!objects) return roots;
  if (!objects->is_array()) Fail(top, "\"objects\": expected a list, found " + objects->dump());
  for (size_t i = 0; i < objects->size(); ++i) {
    const Json& json = (*objects)[i];
    if (!json.is_object()) Fail(top, "\"objects\" item " + std::to_string(i) + ": expected an object");
    auto root = std::make_unique<GameObject>(engine_, "");
    FillObject(*root, json, frame, "", "");
    // The raw pointer stays good when the unique_ptr moves into the result, but the caller must
    // keep the roots alive until Finish has run.
    sceneRoots_.push_back(root.get());
    roots.push_back(std::move(root));
  }
  return roots;
}

// USE is the place in the enclosing file that names the template, or null for the outermost one.
// TARGET itself becomes the template's root object; no wrapper is created around it.
void TemplateBuilder::FillFromTemplate(GameObject& target, const std::string& path, const Origin* use) {
  // At the top level there is no place of use to name; the message names the file itself.
  auto fail = [&](const std::string& problem) {
    if (use) Fail(*use, problem);
    throw TemplateError(problem);
  };
  if (auto problem = ContentFiles::TemplatePathProblem(path)) fail("template " + Quoted(path) + " " + *problem);
  const std::string file = path + ".json";

  // building_ lists the open templates from the outermost in, so the cycle is shown from the first
  // repeat: with A, B and C open, asking for B reports "B -> C -> B". Using one template twice
  // side by side is no cycle, since its path is popped after each use.
  if (auto open = std::find(building_.begin(), building_.end(), path); open != building_.end()) {
    std::string cycle;
    for (auto it = open; it != building_.end(); ++it) cycle += *it + " -> ";
    fail("template cycle: " + cycle + path);
  }

  // The nearest place of use comes first, followed by the chain that the enclosing frame already
  // carries.
  const std::string via = use ? " (in " + Where(*use) + ")" + use->frame->via : "";
  std::shared_ptr<const Json> document;
  try {
    document = files_.Load(file);
  } catch (const TemplateError& e) {
    // Load knows only the file, so the chain of uses is added here.
    throw TemplateError(e.what() + via);
  }
  if (!document) fail("no template file " + Quoted(file));
  documents_.push_back(document);

  // With TARGET as the frame's root, relative references written in this file start at this
  // instance, however deeply it is nested.
  const Frame& frame = frames_.emplace_back(Frame{file, &target, via});
  if (!document->is_object()) Fail({&frame, ""}, "expected an object at the top level, found " + document->dump());
  building_.push_back(path);
  // Object paths start afresh in each file, hence the empty parent path. A template that gives no
  // name takes the last part of its path.
  FillObject(target, *document, frame, "", LastName(path));
  building_.pop_back();
}

// The order of the steps is what makes overrides work: the template fills the object first, then
// come the entry's own name, properties, components and children, and "set" last.
void TemplateBuilder::FillObject(GameObject& object, const Json& json, const Frame& frame,
                                 const std::string& parentPath, std::string_view defaultName) {
  const Json* templatePath = Member(json, "template");
  const Json* name = Member(json, "name");

  // An instance is the template built first; every other key of the entry then overrides it.
  if (templatePath) {
    // The name is not checked yet and serves messages only. It falls back to the template's last
    // name, then to "?" when neither is a string.
    std::string shownName = name && name->is_string() ? name->get<std::string>()
                            : templatePath->is_string() ? LastName(templatePath->get<std::string>())
                                                        : "?";
    const Origin use{&frame, Join(parentPath, shownName)};
    if (!templatePath->is_string()) Fail(use, "\"template\": expected a template path, found " + templatePath->dump());
    FillFromTemplate(object, templatePath->get<std::string>(), &use);
  }

  if (name) {
    // A bad name cannot be used to locate its own object, so the message points at the parent.
    const Origin at{&frame, parentPath};
    if (!name->is_string()) Fail(at, "\"name\": expected a string, found " + name->dump());
    const std::string text = name->get<std::string>();
    // References and "set" use "." for the starting object itself, and a "/" inside a name would
    // be split into two names by a lookup.
    if (text.empty() || text == "." || text == ".." || text.find('/') != std::string::npos)
      Fail(at, "\"name\": " + Quoted(text) + " cannot be used in object paths");
    object.SetName(text);
  } else if (!templatePath) {
    // Only an object that is no instance gets here; an instance without a name keeps the one its
    // template gave it. Scene objects and children are passed an empty default, so they must be
    // named.
    if (defaultName.empty()) Fail({&frame, parentPath}, "an object has no \"name\"");
    object.SetName(std::string(defaultName));
  }
  // Built only now because it needs the final name: parent "Level_1" and name "Star" give
  // "Level_1/Star".
  const Origin here{&frame, Join(parentPath, object.Name())};

  for (auto& [key, value] : json.items()) {
    if (key == "name" || key == "components" || key == "children") continue;
    // Outside an instance "set" is not skipped, so it falls through to the unknown key error with
    // its hint.
    if (templatePath && (key == "template" || key == "set")) continue;
    if (!Property(object, key, value, here))
      Fail(here, "unknown key " + Quoted(key) + (key == "set" ? " (\"set\" belongs to template instances)" : ""));
  }

  if (const Json* components = Member(json, "components")) {
    if (!components->is_array()) Fail(here, "\"components\": expected a list, found " + components->dump());
    // On an instance these are added after the components that came from the template; they
    // replace none. The same goes for the children below.
    for (size_t i = 0; i < components->size(); ++i) AddComponentEntry(object, (*components)[i], here, i);
  }
  if (const Json* children = Member(json, "children")) {
    if (!children->is_array()) Fail(here, "\"children\": expected a list, found " + children->dump());
    for (size_t i = 0; i < children->size(); ++i) {
      const Json& child = (*children)[i];
      if (!child.is_object()) Fail(here, "\"children\" item " + std::to_string(i) + ": expected an object");
      FillObject(*object.CreateChild(""), child, frame, here.objectPath, "");
    }
  }
  // Running last lets "set" reach the components and children this entry added as well as the
  // template's own. Nested instances have applied their sets by now, so the layers of an outer
  // file come after those of an inner one and win.
  if (const Json* set = templatePath ? Member(json, "set") : nullptr) ApplySet(object, *set, here);
}

// Gives a FieldError the file and object path it lacks. A false result still means that KEY is not
// an object property, which is no error yet.
bool TemplateBuilder::Property(GameObject& object, const std::string& key, const Json& value,
                               const Origin& where) {
  try {
    return SetProperty(object, key, value);
  } catch (const FieldError& e) {
    Fail(where, Quoted(key) + ": " + e.what());
  }
}

// Creates the component at once but leaves its fields unread: the entry becomes the first layer,
// and Bind reads it once the overrides are known.
void TemplateBuilder::AddComponentEntry(GameObject& object, const Json& json, const Origin& where, size_t index) {
  const std::string item = "\"components\" item " + std::to_string(index);
  if (!json.is_object()) Fail(where, item + ": expected an object {\"type\": ...}, found " + json.dump());
  const Json* type = Member(json, "type");
  if (!type || !type->is_string()) Fail(where, item + " has no \"type\"");
  const std::string typeName = type->get<std::string>();
  std::unique_ptr<Component> made = ComponentRegistry::Instance().Create(typeName);
  if (!made) Fail(where, "unknown component type " + Quoted(typeName));

  Component* component = object.AddComponent(std::move(made));
  if (const Json* enabled = Member(json, "enabled")) {
    if (!enabled->is_boolean()) Fail(where, "component " + Quoted(typeName) + ": \"enabled\": expected true or false");
    component->SetEnabled(enabled->get<bool>());
  }
  // An index is stored rather than a pointer, since entries_ may reallocate as it grows.
  entryOf_[component] = entries_.size();
  entries_.push_back({component, {{where, &json}}});
}

void TemplateBuilder::ApplySet(GameObject& instance, const Json& set, const Origin& where) {
  if (!set.is_object()) Fail(where, "\"set\": expected {\"path\": {...}}, found " + set.dump());
  for (auto& [path, changes] : set.items()) {
    // An empty path is refused here instead of being passed to Find; the instance itself is
    // written as ".".
    GameObject* target = path == "." ? &instance : path.empty() ? nullptr : instance.Find(path);
    if (!target) Fail(where, "set " + Quoted(path) + ": no such object in this instance");
    // The frame stays that of the file holding the "set", so a relative reference written in an
    // override starts at that file's root, not at the template's.
    const Origin at{where.frame, path == "." ? where.objectPath : where.objectPath + "/" + path};
    if (!changes.is_object()) Fail(at, "set: expected an object of changes, found " + changes.dump());

    for (auto& [key, value] : changes.items()) {
      // Object properties are tried first; any other key is taken as a component type.
      if (Property(*target, key, value, at)) continue;
      Component* component = FirstOfType(*target, key);
      // A registered type that the object lacks is told apart from a key that is no component type
      // at all.
      if (!component)
        Fail(at, ComponentRegistry::Instance().Has(key) ? "set: the object has no " + Quoted(key) + " component"
                                                         : "set: unknown key " + Quoted(key));
      if (!value.is_object()) Fail(at, "set: component " + Quoted(key) + ": expected an object of fields");
      if (value.contains("type")) Fail(at, "set: component " + Quoted(key) + ": \"type\" cannot be changed");
      if (const Json* enabled = Member(value, "enabled")) {
        if (!enabled->is_boolean()) Fail(at, "set: component " + Quoted(key) + ": \"enabled\": expected true or false");
        component->SetEnabled(enabled->get<bool>());
      }
      // Enabled has already taken effect above, while the fields wait as one more layer on the
      // component's entry.
      entries_[entryOf_.at(component)].layers.push_back({at, &value});
    }
  }
}

// ---- Binding and resolving ---------------------------------------------------------------------

void TemplateBuilder::Finish(const ObjectLookup& lookup) {
  // Binding appends to references_, so the list is complete before the second loop walks it.
  for (const ComponentEntry& entry : entries_) Bind(entry);
  for (const PendingReference& reference : references_) Resolve(reference, lookup);
}

// Reflects the component once per layer, in order. If its entry has speed 1 and size 2 and an
// override has speed 5, the first pass reads only size and the second only speed.
void TemplateBuilder::Bind(const ComponentEntry& entry) {
  const std::string prefix = "component " + Quoted(entry.component->TypeName()) + ": ";
  for (size_t i = 0; i < entry.layers.size(); ++i) {
    const auto& layer = entry.layers[i];
    // A key that a later layer sets again is read from there only: reading a list field twice
    // would leave the first read's deferred references pointing into the replaced list.
    Json kept;
    const Json* source = layer.fields;
    for (size_t later = i + 1; later < entry.layers.size(); ++later)
      for (auto& [key, value] : entry.layers[later].fields->items()) {
        if (IsReserved(key) || !source->contains(key)) continue;
        // The layer is copied at the first key to be dropped, as the shared document must not
        // change; later drops use the same copy, and a layer with no overlap is read in place.
        if (source != &kept) {
          kept = *source;
          source = &kept;
        }
        kept.erase(key);
      }

    // One context per layer, so that each queued reference carries the file and path where that
    // layer was written.
    FieldContext context(*this, layer.origin, entry.component->TypeName());
    Fields fields(*source, context);
    try {
      entry.component->Reflect(fields);
    } catch (const FieldError& e) {
      Fail(layer.origin, prefix + e.what());
    }
    // Declared is consulted after Reflect has run. The check goes over the layer as written, not
    // the reduced copy, so an unknown key is reported where it first appears even if a later layer
    // repeats it.
    for (auto& [key, value] : layer.fields->items())
      if (!IsReserved(key) && !fields.Declared().contains(key))
        Fail(layer.origin, prefix + "field " + Quoted(key) + " is unknown");
  }
}

// Three kinds of path: "/Level/Star" is looked up from the scene roots without its slash, "Star"
// in a template starts below that file's root object, and "Level/Star" in a scene file starts with
// one of its own top-level objects.
void TemplateBuilder::Resolve(const PendingReference& reference, const ObjectLookup& lookup) {
  const std::string& path = reference.path;
  GameObject* target = nullptr;
  if (path.starts_with('/')) target = lookup.FindAbsolute(std::string_view(path).substr(1));
  else if (GameObject* root = reference.origin.frame->root) target = path == "." ? root : root->Find(path);
  else target = lookup.FindAmong(sceneRoots_, path);

  const std::string prefix =
      "component " + Quoted(reference.component) + ": field " + Quoted(reference.field) + ": ";
  if (!target) Fail(reference.origin, prefix + "no object at " + Quoted(path));
  // The object was found, but assign turned it down for lacking the component the field expects.
  if (!reference.assign(target))
    Fail(reference.origin, prefix + "the object at " + Quoted(path) + " has no " + reference.expected + " component");
}

}  // namespace eng
