// A compiled expression of the formula language (docs/formulas.md). The `Evaluator` runs it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tormelix {

class Decoder;
class Value;

namespace formula {
struct Node;
struct Function;
}  // namespace formula

// What a formula may use. The names must outlive every formula that is compiled against them.
struct FormulaSignature {
  std::span<const std::string_view> locals;
  bool allowsVerbs = false;
  // For text that a developer types: a name that is no local reads as absent instead of failing to compile.
  bool unknownNamesAreAbsent = false;
  // Functions that only this signature reaches, such as the operations that a developer calls from the console.
  const formula::Function* (*findOwnFunction)(std::string_view name) = nullptr;
};

// Where a formula was written, for errors, backtraces and breakpoints.
struct FormulaPlace {
  std::string file = "formula";
  int line = 0;
  std::string name{};  // Sheet, row and column, such as "Skill.11011.CostMp".

  // "autocode/skill.json:48: Skill.11011.CostMp"
  std::string ToString() const;
};

class Formula {
 public:
  // An empty formula: the column that a row leaves out. It gives absent.
  Formula() = default;
  // Throws an error that says what is wrong with the text, and where in it.
  Formula(std::string_view source, const FormulaSignature& signature, FormulaPlace place = {});
  Formula(double constant, const FormulaSignature& signature, FormulaPlace place = {});

  explicit operator bool() const { return root_ != nullptr; }

  const formula::Node& Root() const { return *root_; }
  std::span<const std::string_view> LocalNames() const { return localNames_; }
  bool AllowsVerbs() const { return allowsVerbs_; }
  const FormulaPlace& Place() const { return place_; }

 protected:
  bool decodeCell(const Value& value, Decoder& decoder, const FormulaSignature& signature);

 private:
  std::shared_ptr<const formula::Node> root_;
  std::span<const std::string_view> localNames_;
  bool allowsVerbs_ = false;
  FormulaPlace place_;
};

// A formula as a member of a row: its cell, a text or a number, is compiled as the row is read.
template <const FormulaSignature& Signature>
class FormulaColumn : public Formula {
 public:
  bool DecodeFrom(const Value& value, Decoder& decoder) { return decodeCell(value, decoder, Signature); }
};

}  // namespace tormelix
