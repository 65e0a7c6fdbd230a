// Forms of table cells and rows beyond those that base/codec.h reads by itself.
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>

#include "base/codec.h"

namespace tormelix {

// Reads a list such as [name, place] into the members, in order.
template <class... Members>
bool DecodePositional(const Value& value, Decoder& decoder, Members&... members) {
  std::tuple<Members&...> references(members...);
  return codec::DecodeList(value, references, decoder);
}

// Reads a record that must give the `required` columns.
template <Record Row>
bool DecodeRow(const Value& value, Decoder& decoder, Row& row, std::initializer_list<std::string_view> required) {
  if (!value.IsMap()) return decoder.Expected(value, "a row");
  for (const std::string_view column : required) {
    const Value* cell = value.Find(column);
    if (!cell || cell->IsNil()) return decoder.Reject(value, "lacks the column " + std::string(column));
  }
  return codec::DecodeRecord(value, row, decoder);
}

// Strictly, as DecodeAs, a record that must give the `required` columns: a table that must hold these sheets.
template <Record Row>
Row DecodeRowAs(const Value& value, std::string file, std::initializer_list<std::string_view> required) {
  Decoder decoder(std::move(file));
  Row row{};
  DecodeRow(value, decoder, row, required);
  return row;
}

}  // namespace tormelix
