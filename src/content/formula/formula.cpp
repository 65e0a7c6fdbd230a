/*
 * Compiles formulas from text or wraps plain numbers, and turns table cells into either. The
 * finished node tree is shared and constant, so copies of a formula use the same one.
 */
#include "content/formula/formula.h"

#include <fmt/format.h>

#include "base/decoder.h"
#include "base/error.h"
#include "content/formula/parser.h"

namespace tormelix {

std::string FormulaPlace::ToString() const {
  return fmt::format("{}:{}{}{}", file, line, name.empty() ? "" : ": ", name);
}

Formula::Formula(std::string_view source, const FormulaSignature& signature, FormulaPlace place)
    : root_(std::make_shared<const formula::Node>(formula::Parse(source, signature))),
      localNames_(signature.locals),
      allowsVerbs_(signature.allowsVerbs),
      place_(std::move(place)) {}

// A number needs no parsing: it becomes a tree of a single constant node.
Formula::Formula(double constant, const FormulaSignature& signature, FormulaPlace place)
    : root_(std::make_shared<const formula::Node>(formula::Node{.constant = constant})),
      localNames_(signature.locals),
      allowsVerbs_(signature.allowsVerbs),
      place_(std::move(place)) {}

// Text goes through the parser, so the cell "5" is compiled while the cell 5 is taken as a
// constant.
bool Formula::decodeCell(const Value& value, Decoder& decoder, const FormulaSignature& signature) {
  if (!value.IsNumber() && !value.IsString()) return decoder.Expected(value, "a formula");
  FormulaPlace place{decoder.File(), value.Line(), decoder.Path()};
  // The assignment happens after construction succeeds, so a rejected cell leaves this formula as
  // it was.
  try {
    *this = value.IsNumber() ? Formula(value.AsNumber(), signature, std::move(place))
                             : Formula(value.AsString(), signature, std::move(place));
  } catch (const Error& error) {
    return decoder.Reject(value, error.what());
  }
  return true;
}

}  // namespace tormelix
