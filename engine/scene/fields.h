#pragma once
// Binding of component fields from template JSON. A component lists its fields once:
//
//   void Reflect(Fields& f) override { f("speed", speed); f("target", target); }
//
// Each field type has a FieldCodec that reads it. References (Ref<GameObject>, Ref<SomeComponent>)
// are written as name paths and resolved after the whole template is built; assets (AssetRef<T>)
// by name through the asset library; templates (TemplateRef) by path. Unknown keys, values of the
// wrong type and unresolved references are load errors naming the file and the object path.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

using Json = nlohmann::json;

class Engine;
class GameObject;

// A template path (relative to content/, without ".json") checked to exist at load time.
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
};

// What a codec may need while reading one field.
class BindContext {
 public:
  virtual ~BindContext() = default;
  virtual Engine& GetEngine() = 0;
  // Queues a reference by name path, resolved against the finished tree; ASSIGN returns false
  // when the object found lacks what the field needs (EXPECTED names it for the message).
  virtual void DeferReference(std::string path, std::function<bool(GameObject*)> assign,
                              std::string_view expected) = 0;
  virtual bool TemplateExists(const std::string& path) = 0;
  // Called before each field present in the JSON is read, so deferred references can name it.
  virtual void BeginField(std::string_view /*name*/) {}

  // Inside a list: its items are mostly alternatives of which few show soon, if any (a gallery,
  // the shop's skins), so binding them tells the asset library nothing (AssetLibrary::AboutToShow).
  bool InList() const { return listDepth_ > 0; }
  class ListScope {
   public:
    explicit ListScope(BindContext& ctx) : ctx_(ctx) { ++ctx_.listDepth_; }
    ~ListScope() { --ctx_.listDepth_; }
    ListScope(const ListScope&) = delete;
    ListScope& operator=(const ListScope&) = delete;

   private:
    BindContext& ctx_;
  };

 private:
  int listDepth_ = 0;
};

// Thrown by codecs for a value they cannot read; the binder adds file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T, class Enable = void>
struct FieldCodec;  // static void Read(const Json&, T&, BindContext&)

// Enumerations: specialise EnumNames<E> with `static constexpr std::array names = {...}` to read
// them by name; they are always readable by number.
template <class E>
struct EnumNames;

class Fields {
 public:
  Fields(const Json& object, BindContext& context) : object_(object), context_(context) {}

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    declared_.emplace(name);
    auto it = object_.find(std::string(name));
    if (it == object_.end()) return *this;
    context_.BeginField(name);
    try {
      FieldCodec<T>::Read(*it, value, context_);
    } catch (const FieldError& e) {
      throw FieldError("field \"" + std::string(name) + "\": " + e.what());
    } catch (const Json::exception& e) {
      throw FieldError("field \"" + std::string(name) + "\": " + e.what());
    }
    return *this;
  }

  const std::set<std::string, std::less<>>& Declared() const { return declared_; }

 private:
  const Json& object_;
  BindContext& context_;
  std::set<std::string, std::less<>> declared_;
};

// ---- Codecs for the basic field types --------------------------------------------------------

namespace detail {
inline float Number(const Json& j) {
  if (!j.is_number()) throw FieldError("expected a number, found " + j.dump());
  return j.get<float>();
}
inline Vec3 Vector(const Json& j, int minSize, int maxSize) {
  if (j.is_array() && static_cast<int>(j.size()) >= minSize && static_cast<int>(j.size()) <= maxSize) {
    Vec3 v;
    v.x = Number(j[0]);
    v.y = Number(j[1]);
    if (j.size() > 2) v.z = Number(j[2]);
    return v;
  }
  if (j.is_object() && j.contains("x") && j.contains("y")) {
    return {Number(j["x"]), Number(j["y"]), j.contains("z") ? Number(j["z"]) : 0.0f};
  }
  throw FieldError("expected a vector [x, y" + std::string(maxSize > 2 ? "(, z)" : "") + "], found " + j.dump());
}
}  // namespace detail

template <>
struct FieldCodec<float> {
  static void Read(const Json& j, float& v, BindContext&) { v = detail::Number(j); }
};
template <>
struct FieldCodec<double> {
  static void Read(const Json& j, double& v, BindContext&) { v = detail::Number(j); }
};
template <>
struct FieldCodec<int> {
  static void Read(const Json& j, int& v, BindContext&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number, found " + j.dump());
    v = j.get<int>();
  }
};
template <>
struct FieldCodec<unsigned> {
  static void Read(const Json& j, unsigned& v, BindContext&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number, found " + j.dump());
    v = j.get<unsigned>();
  }
};
template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, BindContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, found " + j.dump());
    v = j.get<bool>();
  }
};
template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, BindContext&) {
    if (!j.is_string()) throw FieldError("expected a string, found " + j.dump());
    v = j.get<std::string>();
  }
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, BindContext&) { v = detail::Vector(j, 2, 2).xy(); }
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, BindContext&) { v = detail::Vector(j, 2, 3); }
};
// Colours: [r, g, b(, a)] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& c, BindContext&);
};
template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& t, BindContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, BindContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list, found " + j.dump());
    v.clear();
    v.resize(j.size());
    BindContext::ListScope inList(ctx);
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::Read(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& e, BindContext&) {
    if (j.is_number_integer()) { e = static_cast<E>(j.get<int>()); return; }
    if constexpr (requires { EnumNames<E>::names; }) {
      if (j.is_string()) {
        const std::string s = j.get<std::string>();
        int i = 0;
        for (std::string_view n : EnumNames<E>::names) {
          if (n == s) { e = static_cast<E>(i); return; }
          ++i;
        }
        throw FieldError("unknown value \"" + s + "\"");
      }
    }
    throw FieldError("expected an enumeration value, found " + j.dump());
  }
};

// Object and component references by name path. A path is relative to the root of the template
// being built ("Panel/Star"; "." is that root itself); a path starting with "/" is looked up from
// the roots of the active scene, and then of the persistent scene, as they will be once the tree
// is attached (resolution itself runs before, so that a bad path fails before anything wakes).
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& ref, BindContext& ctx) {
    if (j.is_null()) { ref.Reset(); return; }
    if (!j.is_string()) throw FieldError("expected an object path, found " + j.dump());
    std::string path = j.get<std::string>();
    if (path.empty()) { ref.Reset(); return; }
    if constexpr (std::is_same_v<T, GameObject>) {
      ctx.DeferReference(std::move(path), [&ref](GameObject* o) { ref.Reset(o); return true; }, "object");
    } else {
      ctx.DeferReference(std::move(path), [&ref](GameObject* o) {
        T* c = FindComponentOn<T>(o);
        if (!c) return false;
        ref.Reset(c);
        return true;
      }, T::kTypeName);
    }
  }

 private:
  template <class C>
  static C* FindComponentOn(GameObject* o);
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void Read(const Json& j, AssetRef<T>& ref, BindContext& ctx);
};

}  // namespace eng

// The parts of the codecs that need the full engine types.
#include "engine/core/engine.h"

template <class T>
template <class C>
C* eng::FieldCodec<eng::Ref<T>>::FindComponentOn(GameObject* o) {
  return o->GetComponent<C>();
}

template <class T>
void eng::FieldCodec<eng::AssetRef<T>>::Read(const Json& j, AssetRef<T>& ref, BindContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) { ref = {}; return; }
  if (!j.is_string()) throw FieldError("expected a " + std::string(T::kAssetKind) + " name, found " + j.dump());
  ref.name = j.get<std::string>();
  ref.asset = ctx.GetEngine().GetAssets().template Get<T>(ref.name);
  if (!ref.asset) throw FieldError("unknown " + std::string(T::kAssetKind) + " \"" + ref.name + "\"");
  if (!ctx.InList()) ctx.GetEngine().GetAssets().AboutToShow(*ref.asset);
}
