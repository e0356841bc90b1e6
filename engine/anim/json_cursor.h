#pragma once
// Reading hand-written animation files. Every value read knows where it sits, so a mistake is
// reported with the file and the element ("assets/skeletons/cat.json: bones[2] (tail).rotation:
// expected a number, found \"x\""). Unknown keys are errors too: a misspelt key would otherwise
// be ignored without a word and the animation would silently lose a value.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/fields.h"

namespace eng {

// A skeleton, clip or controller file that cannot be read. It is a FieldError, so a template
// whose field names a broken asset reports the template, the object and the field as well.
class AnimationFormatError : public FieldError {
 public:
  using FieldError::FieldError;
};

// A position in a parsed JSON document: the value, the file it came from and the path to it.
class JsonCursor {
 public:
  JsonCursor(const Json& json, std::string file);

  const Json& Raw() const { return *json_; }
  const std::string& File() const { return *file_; }
  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(std::string_view problem) const;

  bool Has(std::string_view key) const;
  // The member KEY, which must exist.
  JsonCursor Member(std::string_view key) const;
  JsonCursor Item(size_t index) const;
  // The same value, its path extended with a name for messages: "bones[2] (tail)".
  JsonCursor Labelled(std::string_view label) const;

  void ExpectObject() const;
  void ExpectArray() const;
  size_t Size() const;
  // Fails on any member not in ALLOWED.
  void AllowKeys(const std::vector<std::string_view>& allowed) const;

  float AsNumber() const;
  bool AsBool() const;
  std::string AsString() const;
  Color AsColor() const;
  // [x, y] or [x, y, z]; SIZE tells how many were written.
  Vec3 AsVector(int* size = nullptr) const;

  // Optional members with a default.
  float Number(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, std::string fallback) const;
  Color ColorOr(std::string_view key, Color fallback) const;

  template <class F>
  void ForEachMember(F&& visit) const {
    ExpectObject();
    for (auto it = json_->begin(); it != json_->end(); ++it) visit(it.key(), Member(it.key()));
  }
  template <class F>
  void ForEachItem(F&& visit) const {
    ExpectArray();
    for (size_t i = 0; i < json_->size(); ++i) visit(i, Item(i));
  }

 private:
  JsonCursor(const Json& json, std::shared_ptr<const std::string> file, std::string path)
      : json_(&json), file_(std::move(file)), path_(std::move(path)) {}
  std::string Describe() const;

  const Json* json_;
  std::shared_ptr<const std::string> file_;
  std::string path_;
};

}  // namespace eng
