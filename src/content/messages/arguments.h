// Turns a message into the argument list of its packet, and back.
//
// A message is a struct in `msg::<server module>`; its fields are its arguments, in wire order. A request has
// `kModule`, `kAction` and a nested `Reply`; a push has `kModule` and `kFunction`. content/messages/pay.h shows both.
#pragma once

#include "base/codec.h"
#include "content/messages/envelope.h"

namespace tormelix {

template <class T>
concept Request = Record<T> && Record<typename T::Reply> && requires {
  T::kModule, T::kAction;
};

template <class T>
concept Push = Record<T> && requires {
  T::kModule, T::kFunction;
};

// The list has no gaps: an absent argument travels as false.
template <Record Message>
Value::Array ArgumentsOf(const Message& message) {
  Value::Array arguments;
  ForEachField(message, [&](std::string_view, const auto& field) {
    Value argument = Encode(field);
    arguments.push_back(argument.IsNil() ? Value(false) : std::move(argument));
  });
  return arguments;
}

// Throws an Error when an argument is of the wrong form, or missing without being optional.
template <Record Message>
Message FromArguments(const Value::Array& arguments) {
  Decoder decoder("arguments");
  decoder.IgnoreUnknownFields();
  Message message{};
  size_t position = 0;
  ForEachField(message, [&]<class Field>(std::string_view name, Field& field) {
    const Value none;
    const Value& argument = position < arguments.size() ? arguments[position++] : none;
    if constexpr (codec::kIs<Field, std::optional> && !std::is_same_v<Field, std::optional<bool>>) {
      if (argument == Value(false)) return;
    }
    codec::DecodeEntry(name, argument, field, decoder);
  });
  return message;
}

template <Push Message>
PushMessage EnvelopeOf(const Message& message) {
  return {std::string(Message::kModule), std::string(Message::kFunction), ArgumentsOf(message)};
}

}  // namespace tormelix
