// The table behind a class's access by field name. Every field of its record can be reached without being listed; the
// table names those that have an accessor of their own, such as a setter that announces the change.
#pragma once

#include <algorithm>
#include <span>

#include "player/server_data.h"

namespace tormelix::AUTOBIND {

template <class Object>
struct Binding {
  std::string_view name;
  void (*set)(Object&, const Value&, Decoder&);
  Value (*get)(const Object&) = nullptr;  // For a field that the record does not store.
};

template <class Object, class Argument>
void CallSetter(Object& object, void (Object::*setter)(Argument), const Value& value, Decoder& decoder) {
  if (std::remove_cvref_t<Argument> argument{}; Decode(value, argument, decoder)) (object.*setter)(std::move(argument));
}

template <auto Setter>
inline constexpr auto kSetter =
    [](auto& object, const Value& value, Decoder& decoder) { CallSetter(object, Setter, value, decoder); };

template <auto Getter>
inline constexpr auto kGetter = [](const auto& object) { return Encode((object.*Getter)()); };

inline constexpr auto kReadOnly = [](auto&, const Value& value, Decoder& decoder) {
  decoder.Reject(value, "cannot be replaced");
};

template <class Object, Record Data>
class AutoBinding {
 public:
  constexpr explicit AutoBinding(std::span<const Binding<Object>> bindingMap) : bindingMap_(bindingMap) {}

  Value Get(const Object& object, const Data& record, std::string_view field) const {
    if (const Binding<Object>* binding = find(field); binding && binding->get) return binding->get(object);
    Value value;
    ForEachField(record, [&](std::string_view name, const auto& member) {
      if (name == field) value = Encode(member);
    });
    return value;
  }

  void Set(Object& object, Data& record, std::string_view field, const Value& value) const {
    ServerDataDecoder decoder;
    if (const Binding<Object>* binding = find(field)) {
      const Value key = field;
      const Decoder::Scope scope(decoder, key);
      binding->set(object, value, decoder);
    } else {
      Decode(Value::Map{{field, value}}, record, decoder);
    }
    decoder.LogProblems();
  }

 private:
  const Binding<Object>* find(std::string_view field) const {
    const auto binding = std::ranges::find(bindingMap_, field, &Binding<Object>::name);
    return binding == bindingMap_.end() ? nullptr : &*binding;
  }

  std::span<const Binding<Object>> bindingMap_;
};

}  // namespace tormelix::AUTOBIND
