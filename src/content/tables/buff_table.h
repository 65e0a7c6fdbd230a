// autocode/buff.json: every buff, the ways in which buffs change a value, and the rules by which they meet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/attribute.h"
#include "content/buff_tag.h"
#include "content/formula/datum.h"
#include "content/formula/formula.h"
#include "content/tables/tables.h"
#include "content/verb_words.h"

namespace tormelix {

class Evaluator;
class FormulaHost;

inline constexpr std::string_view kBuffLocals[] = {"A", "B", "C", "S"};
inline constexpr std::string_view kModifierLocals[] = {"D", "current", "origin"};
inline constexpr FormulaSignature kBuffSignature{kBuffLocals};
inline constexpr FormulaSignature kCallbackSignature{.locals = kBuffLocals, .allowsVerbs = true};
inline constexpr FormulaSignature kModifierSignature{kModifierLocals};
using BuffFormula = FormulaColumn<kBuffSignature>;
using BuffCallback = FormulaColumn<kCallbackSignature>;

// What a buff's formulas see as A, B, C and S.
struct BuffScope {
  Evaluator& evaluator;
  FormulaHost* host = nullptr;
  FormulaSubject* caster = nullptr;
  FormulaSubject* target = nullptr;
  FormulaSubject* delegator = nullptr;
  SharedRecord skillData{};  // Null counts as an empty record.

  // Runs a callback of the row, if the row has it.
  void Run(const BuffCallback& callback) const;
};

// The result of `TypeData`.
struct BuffValue {
  double value = 0;  // 1 for a status.
  bool TrueDamage = false;
  bool IgnoreDefence = false;
};

// A data buff counts in the buffed read of its attribute; a trigger buff changes the live value at each trigger.
enum class BuffMode { DATA, TRIG };
TORMELIX_ENUM_NAMES(BuffMode, "data", "trigger")

struct BuffTypeRow {
  BuffMode Mode = BuffMode::DATA;
  FormulaColumn<kModifierSignature> Modifier;

  TORMELIX_FIELDS(Mode, Modifier)
  bool DecodeFrom(const Value& value, Decoder& decoder);

  // The attribute's value after a buff of this type. `origin` is its unbuffed value.
  double Modify(Evaluator& evaluator, const BuffValue& buff, std::optional<double> current,
                std::optional<double> origin = std::nullopt) const;
};

struct BuffRow {
  int id = 0;
  std::string Type;
  std::optional<tormelix::Attribute> Attribute;
  std::vector<BuffTag> Tag;
  bool ClearAfterStage = true;
  bool PlaySmitten = false;
  std::optional<PlacedEffect> LoopArmature;

  BuffFormula Count;
  BuffFormula Duration;
  BuffFormula Interval;
  BuffFormula Enabled;
  BuffFormula TypeData;  // There exactly when `Attribute` is.

  BuffCallback OnAttach;
  BuffCallback OnTrigger;
  BuffCallback OnRemove;
  BuffCallback OnRelease;

  TORMELIX_FIELDS(Type, Attribute, Tag, ClearAfterStage, PlaySmitten, LoopArmature, Count, Duration, Interval, Enabled,
                  TypeData, OnAttach, OnTrigger, OnRemove, OnRelease)
  bool DecodeFrom(const Value& value, Decoder& decoder);
  void Validate() const;

  // Worked out at load.
  const BuffTypeRow* typeRow = nullptr;
  std::string key;   // The mode, "#" and the attribute or else the type, such as "data#Attack".
  int keyOrder = 0;  // The place of `key` in text order among all rows: a bearer's buffs are visited by it.
  // A bit for each rule, in order, that the buff fits as the incoming and as the existing one.
  uint64_t incomeRules = 0;
  uint64_t originRules = 0;

  bool CheckTag(BuffTag tag) const;

  // The chance that the buff takes hold; 0 when the formula gives none.
  double EvaluateEnabled(const BuffScope& scope) const;
  BuffValue EvaluateTypeData(const BuffScope& scope) const;
  // Active phases; a fraction counts as one more.
  double EvaluateCount(const BuffScope& scope) const;
  // Seconds of each active phase, and between two of them.
  double EvaluateDuration(const BuffScope& scope) const;
  double EvaluateInterval(const BuffScope& scope) const;
};

// `Prevent` stops the incoming buff; the others end the existing one, `Remove` with its `OnRemove`.
enum class RuleAction { Prevent, Remove, Clear };
TORMELIX_ENUM_NAMES(RuleAction, "prevent", "remove", "clear")

// The buffs with a tag, or the one with an id.
using BuffTest = std::variant<BuffTag, int>;

struct BuffRuleRow {
  BuffTest Income;
  BuffTest Origin;
  RuleAction Action = RuleAction::Prevent;

  TORMELIX_FIELDS(Income, Origin, Action)
  bool DecodeFrom(const Value& value, Decoder& decoder);
};

struct BuffTable {
  static constexpr std::string_view kPath = "autocode/buff";
  static BuffTable Load(const TableFile& file);

  Sheet<int, BuffRow> Detail;
  Sheet<std::string, BuffTypeRow> Type;
  Sheet<int, BuffRuleRow> Rule;
  TORMELIX_FIELDS(Detail, Type, Rule)

  // Null for an id without a row.
  const BuffRow* Find(int buffId) const { return Detail.Find(buffId); }
  // The action of the first rule that fits the pair.
  std::optional<RuleAction> FindAction(const BuffRow& incoming, const BuffRow& existing) const;
};

}  // namespace tormelix
