/*
 * Walks a parsed JSON document through small cursors and turns any mismatch into an
 * AnimationFormatError that names the place. Member, Item and Labelled return new cursors with a
 * longer path, while the As... methods check the JSON type before converting. The optional readers
 * combine Has, Member and an As... method. Cursors point into the document without owning it, so
 * it must outlive them; the file name is shared between a cursor and those derived from it.
 */
#include "engine/anim/json_cursor.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

namespace {

// The plain value codecs (colours) need no engine; this context lets us reuse them outside a
// template.
class ValueOnlyContext final : public BindContext {
 public:
  Engine& GetEngine() override { throw std::logic_error("animation files bind plain values only"); }
  void DeferReference(std::string, std::function<bool(GameObject*)>, std::string_view) override {
    throw std::logic_error("animation files hold no object references");
  }
  bool TemplateExists(const std::string&) override { return false; }
};

// Keeps messages to one short line: 57 characters plus the three dots make the limit of 60.
std::string Shorten(const Json& j) {
  std::string text = j.dump();
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

}  // namespace

JsonCursor::JsonCursor(const Json& json, std::string file)
    : json_(&json), file_(std::make_shared<const std::string>(std::move(file))) {}

std::string JsonCursor::Describe() const { return path_.empty() ? *file_ : *file_ + ": " + path_; }

void JsonCursor::Fail(std::string_view problem) const {
  throw AnimationFormatError(Describe() + ": " + std::string(problem));
}

// False for a value that is not an object, so the optional readers then give their fallback;
// callers that need an object check it with AllowKeys or ExpectObject.
bool JsonCursor::Has(std::string_view key) const {
  return json_->is_object() && json_->contains(key);
}

JsonCursor JsonCursor::Member(std::string_view key) const {
  ExpectObject();
  auto it = json_->find(key);
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  // Fails from this cursor rather than the child's, since the child does not exist: "bones[2]:
  // missing "name"".
  if (it == json_->end()) Fail("missing \"" + std::string(key) + "\"");
  return JsonCursor(*it, file_, std::move(path));
}

JsonCursor JsonCursor::Item(size_t index) const {
  ExpectArray();
  if (index >= json_->size()) Fail("has no item " + std::to_string(index));
  return JsonCursor((*json_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

// The label is part of the path, so it also shows in the messages of members reached from the
// returned cursor.
JsonCursor JsonCursor::Labelled(std::string_view label) const {
  return JsonCursor(*json_, file_, path_ + " (" + std::string(label) + ")");
}

void JsonCursor::ExpectObject() const {
  if (!json_->is_object()) Fail("expected an object {...}, found " + Shorten(*json_));
}

void JsonCursor::ExpectArray() const {
  if (!json_->is_array()) Fail("expected a list [...], found " + Shorten(*json_));
}

size_t JsonCursor::Size() const { return json_->size(); }

void JsonCursor::AllowKeys(const std::vector<std::string_view>& allowed) const {
  ExpectObject();
  for (auto it = json_->begin(); it != json_->end(); ++it) {
    if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
    std::string known;
    for (std::string_view k : allowed) known += (known.empty() ? "" : ", ") + std::string(k);
    Fail("unknown key \"" + it.key() + "\" (known keys: " + known + ")");
  }
}

float JsonCursor::AsNumber() const {
  if (!json_->is_number()) Fail("expected a number, found " + Shorten(*json_));
  return json_->get<float>();
}

bool JsonCursor::AsBool() const {
  if (!json_->is_boolean()) Fail("expected true or false, found " + Shorten(*json_));
  return json_->get<bool>();
}

std::string JsonCursor::AsString() const {
  if (!json_->is_string()) Fail("expected a string, found " + Shorten(*json_));
  return json_->get<std::string>();
}

Color JsonCursor::AsColor() const {
  Color c;
  ValueOnlyContext context;
  try {
    // The codec knows nothing of files or paths, so its FieldError is caught and thrown again
    // through Fail, which puts the position in front.
    FieldCodec<Color>::Read(*json_, c, context);
  } catch (const FieldError& e) {
    Fail(e.what());
  }
  return c;
}

Vec3 JsonCursor::AsVector(int* size) const {
  if (!json_->is_array() || json_->size() < 2 || json_->size() > 3)
    Fail("expected [x, y] or [x, y, z], found " + Shorten(*json_));
  // A missing z becomes 0, so [1, 2] reads as (1, 2, 0); size is how a caller tells that from a
  // written [1, 2, 0].
  Vec3 v{Item(0).AsNumber(), Item(1).AsNumber(), json_->size() > 2 ? Item(2).AsNumber() : 0.0f};
  if (size) *size = static_cast<int>(json_->size());
  return v;
}

// The fallback stands in for a missing key alone. A key that is present with null or the wrong
// type still fails in AsNumber, and the other optional readers work the same way.
float JsonCursor::Number(std::string_view key, float fallback) const {
  return Has(key) ? Member(key).AsNumber() : fallback;
}

bool JsonCursor::Bool(std::string_view key, bool fallback) const {
  return Has(key) ? Member(key).AsBool() : fallback;
}

std::string JsonCursor::String(std::string_view key, std::string fallback) const {
  return Has(key) ? Member(key).AsString() : std::move(fallback);
}

Color JsonCursor::ColorOr(std::string_view key, Color fallback) const {
  return Has(key) ? Member(key).AsColor() : fallback;
}

}  // namespace eng
