// What the requests to the publisher's HTTP services have in common.
#pragma once

#include <functional>

#include "base/codec.h"

namespace tormelix::web {

// The address of a path on the server of the settings, with a query if there are parameters.
std::string UrlOf(std::string_view path, const UrlParamMap& query = {});

// Nil unless the text is a JSON object.
Value ParseObject(std::string_view text);

// The fields of a JSON object that fit the record; nothing when the text is no such object.
template <Record Answer>
std::optional<Answer> ParseAnswer(std::string_view text) {
  const Value object = ParseObject(text);
  if (object.IsNil()) return std::nullopt;
  Decoder decoder("answer", Decoder::Mode::Lenient);
  Answer answer{};
  Decode(object, answer, decoder);
  return answer;
}

// Locks touches until the answer. The address is never logged: it may carry a password.
void GetText(const std::string& url, std::function<void(const std::string& text)> onAnswer);

template <Record Answer>
void Get(const std::string& url, std::function<void(const std::optional<Answer>&)> onAnswer) {
  GetText(url, [onAnswer = std::move(onAnswer)](const std::string& text) { onAnswer(ParseAnswer<Answer>(text)); });
}

}  // namespace tormelix::web
