#pragma once
// Saved records as JSON objects of their fields, in declaration order. A struct lists its fields
// once, next to its definition and in its namespace:
//
//   struct GameStats { int Coin = 0; std::vector<int> Levels; std::string LastLogin; };
//   ENG_JSON_RECORD(GameStats, Coin, Levels, LastLogin)
//
//   std::string text = eng::ToJson(stats);           // {"Coin":0,"Levels":[],"LastLogin":""}
//   bool ok = eng::FromJsonOverwrite(text, stats);   // false when TEXT is not a JSON object
//
// Field types: bool, integers, float, double, std::string, std::vector of any of these, and other
// records. Reading is tolerant so that old or hand-edited saves still load: a missing field keeps
// its current value, an unknown field is ignored, and a field whose JSON value has the wrong type
// (or a number out of the field's range) is skipped, keeping its current value, with an info line
// in the log. A vector is read whole or not at all: one bad element skips the whole field.
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {

using OrderedJson = nlohmann::ordered_json;

namespace json_record_detail {

struct AnyFieldVisitor {
  template <class Field>
  void operator()(const char* name, Field& field) const;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

}  // namespace json_record_detail

// A type listed with ENG_JSON_RECORD (its VisitJsonFields is found by argument-dependent lookup).
template <class T>
concept JsonRecord = requires(T& record, json_record_detail::AnyFieldVisitor& visit) {
  VisitJsonFields(record, visit);
};

namespace json_record_detail {

// Floats are written in their shortest exact form ("0.1", not 0.10000000149011612): the text is
// parsed back to the nearest double, which reads back as the same float.
inline OrderedJson EncodeFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double nearest = 0;
  std::from_chars(text, end, nearest);
  return nearest;
}

template <class T>
OrderedJson Encode(const T& value) {
  if constexpr (JsonRecord<const T>) {
    OrderedJson object = OrderedJson::object();
    VisitJsonFields(value, [&](const char* name, const auto& field) { object[name] = Encode(field); });
    return object;
  } else if constexpr (IsVector<T>::value) {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(Encode(element));
    return array;
  } else if constexpr (std::is_same_v<T, float>) {
    return EncodeFloat(value);
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "unsupported field type in a JSON record");
    return value;
  }
}

// Reads JSON into OUT when it holds a value of OUT's type; false (OUT untouched) otherwise.
template <class T>
bool Decode(const OrderedJson& json, T& out) {
  if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return false;
    VisitJsonFields(out, [&](const char* name, auto& field) {
      auto it = json.find(name);
      if (it != json.end() && !Decode(*it, field)) log::Info("JSON record: skipped field '{}' of the wrong type", name);
    });
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T elements(json.size());
    for (size_t i = 0; i < json.size(); ++i)
      if (!Decode(json[i], elements[i])) return false;
    out = std::move(elements);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (json.is_number_unsigned()) {
      const auto v = json.get<std::uint64_t>();
      if (!std::in_range<T>(v)) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (!json.is_number_integer()) return false;
    const auto v = json.get<std::int64_t>();
    if (!std::in_range<T>(v)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    const double v = json.get<double>();
    if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    static_assert(std::is_same_v<T, std::string>, "unsupported field type in a JSON record");
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  }
}

}  // namespace json_record_detail

template <JsonRecord T>
OrderedJson ToJsonValue(const T& record) {
  return json_record_detail::Encode(record);
}

// Compact JSON text. Bytes that are not UTF-8 in strings become U+FFFD rather than failing.
template <JsonRecord T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Reads the fields JSON holds into RECORD (tolerantly, see above). False, with RECORD untouched,
// when JSON is not an object.
template <JsonRecord T>
bool FromJsonValueOverwrite(const OrderedJson& json, T& record) {
  return json_record_detail::Decode(json, record);
}

template <JsonRecord T>
bool FromJsonOverwrite(std::string_view text, T& record) {
  const OrderedJson json = OrderedJson::parse(text, nullptr, false);
  return !json.is_discarded() && FromJsonValueOverwrite(json, record);
}

}  // namespace eng

// ENG_JSON_RECORD(Type, field...): one VisitJsonFields for Type, visiting its fields in order.
#define ENG_JSON_RECORD(Type, ...)                                                  \
  template <class EngRecord, class EngVisitor>                                      \
    requires std::same_as<std::remove_const_t<EngRecord>, Type>                     \
  void VisitJsonFields(EngRecord& eng_record, EngVisitor&& eng_visit) {             \
    ENG_JSON_RECORD_FOR_EACH(ENG_JSON_RECORD_VISIT, __VA_ARGS__)                    \
  }

#define ENG_JSON_RECORD_VISIT(field) eng_visit(#field, eng_record.field);

// Applies MACRO to every argument (up to 256 of them), by repeated rescanning.
#define ENG_JSON_RECORD_FOR_EACH(macro, ...) \
  __VA_OPT__(ENG_JSON_RECORD_EXPAND(ENG_JSON_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_JSON_RECORD_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENG_JSON_RECORD_FOR_EACH_AGAIN ENG_JSON_RECORD_PARENS(macro, __VA_ARGS__))
#define ENG_JSON_RECORD_FOR_EACH_AGAIN() ENG_JSON_RECORD_FOR_EACH_STEP
#define ENG_JSON_RECORD_PARENS ()
#define ENG_JSON_RECORD_EXPAND(...) ENG_JSON_RECORD_EXPAND3(ENG_JSON_RECORD_EXPAND3(ENG_JSON_RECORD_EXPAND3(ENG_JSON_RECORD_EXPAND3(__VA_ARGS__))))
#define ENG_JSON_RECORD_EXPAND3(...) ENG_JSON_RECORD_EXPAND2(ENG_JSON_RECORD_EXPAND2(ENG_JSON_RECORD_EXPAND2(ENG_JSON_RECORD_EXPAND2(__VA_ARGS__))))
#define ENG_JSON_RECORD_EXPAND2(...) ENG_JSON_RECORD_EXPAND1(ENG_JSON_RECORD_EXPAND1(ENG_JSON_RECORD_EXPAND1(ENG_JSON_RECORD_EXPAND1(__VA_ARGS__))))
#define ENG_JSON_RECORD_EXPAND1(...) __VA_ARGS__
