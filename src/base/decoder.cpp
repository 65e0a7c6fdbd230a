/*
 * Words the problems of a decoding and settles what a misfit does. Expected and DecodeFields
 * report through Reject, which reads the path as it stands at that moment, so the scopes leading
 * to the value must still be alive.
 */
#include "base/decoder.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace tormelix {

std::string Decoder::Path() const {
  std::string path;
  for (const Value* key : path_) {
    if (!path.empty()) path += '.';
    path += key->IsString() ? key->AsString() : key->IsNumber() ? NumberText(key->AsNumber()) : "?";
  }
  return path;
}

bool Decoder::Reject(const Value& value, std::string_view why) {
  std::string problem = file_;
  if (value.Line() > 0) problem += fmt::format(":{}", value.Line());
  if (!path_.empty()) problem += ": " + Path();
  problem += fmt::format(": {}", why);
  if (mode_ == Mode::Strict) throw Error(problem);
  problems_.push_back(std::move(problem));
  return false;
}

bool Decoder::Expected(const Value& value, std::string_view kind) {
  return Reject(value, fmt::format("expected {}, found {}", kind, value.KindName()));
}

bool Decoder::DecodeFields(const Value& value, std::span<const std::string_view> names, std::span<const Field> fields) {
  // Peers cannot tell an empty record from an empty list.
  if (value.IsArray() && value.AsArray().empty()) return true;
  if (!value.IsMap()) return Expected(value, "a record");
  for (const auto& [key, entry] : value.AsMap()) {
    const Scope scope(*this, key);
    // A key that is not a text matches no name and counts as unknown.
    const auto name = key.IsString() ? std::ranges::find(names, std::string_view(key.AsString())) : names.end();
    if (name == names.end()) {
      if (!ignoresUnknownFields_) Reject(key, "unknown field");
    } else if (!entry.IsNil()) {
      const Field& field = fields[name - names.begin()];
      // The answer can be dropped, since Reject has already thrown or noted the misfit and the
      // other fields still apply.
      field.decode(entry, field.member, *this);
    }
  }
  return true;
}

}  // namespace tormelix
