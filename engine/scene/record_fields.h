#pragma once
// Plain records in component fields (the entries of a list of colour pairs, of pools, ...). A
// record lists its fields with Reflect(Fields&) as a component does and is written as a JSON
// object of them; a key it does not declare is an error, as on a component.
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/scene/fields.h"

namespace eng {

template <class R>
concept FieldRecord = !std::is_base_of_v<Component, R> && requires(R& record, Fields& fields) {
  record.Reflect(fields);
};

template <FieldRecord R>
struct FieldCodec<R> {
  static void Read(const Json& j, R& record, BindContext& ctx) {
    if (!j.is_object()) throw FieldError("expected an object of fields, found " + j.dump());
    record = R{};
    Fields fields(j, ctx);
    record.Reflect(fields);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!fields.Declared().contains(it.key())) throw FieldError("field \"" + it.key() + "\" is unknown");
  }
};

}  // namespace eng
