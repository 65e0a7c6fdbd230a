// autocode/buff.json: every buff, the ways in which buffs change a value, and the rules by which they meet.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/attribute.h"
#include "content/buff_tag.h"
#include "content/formula/datum.h"
#include "content/formula/formula.h"
#include "content/verb_words.h"

namespace tormelix {

class Evaluator;
class FormulaHost;

// What a buff's formulas see as A, B, C and S.
struct BuffScope {
  Evaluator& evaluator;
  FormulaHost* host = nullptr;
  FormulaSubject* caster = nullptr;
  FormulaSubject* target = nullptr;
  FormulaSubject* delegator = nullptr;
  SharedRecord skillData{};  // Null counts as an empty record.

  // Runs a callback of the row, if the row has it.
  void Run(const Formula& callback) const;
};

// The result of `TypeData`.
struct BuffValue {
  double value = 0;  // 1 for a status.
  bool TrueDamage = false;
  bool IgnoreDefence = false;
};

// A data buff counts in the buffed read of its attribute; a trigger buff changes the live value at each trigger.
enum class BuffMode { Data, Trigger };
TORMELIX_ENUM_NAMES(BuffMode, "data", "trigger")

struct BuffTypeRow {
  BuffMode Mode = BuffMode::Data;
  Formula Modifier;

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

  Formula Count;
  Formula Duration;
  Formula Interval;
  Formula Enabled;
  Formula TypeData;  // There exactly when `Attribute` is.

  Formula OnAttach;
  Formula OnTrigger;
  Formula OnRemove;
  Formula OnRelease;

  // Worked out at load.
  const BuffTypeRow* typeRow = nullptr;
  std::string key;   // The mode, "#" and the attribute or else the type, such as "data#Attack".
  int keyOrder = 0;  // The place of `key` in text order among all rows: a bearer's buffs are visited by it.
  // A bit for each rule, in order, that the buff fits as the incoming and as the existing one.
  unsigned incomeRules = 0;
  unsigned originRules = 0;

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
};

struct BuffTable {
  std::map<int, BuffRow> Detail;
  std::map<std::string, BuffTypeRow> Type;
  std::map<int, BuffRuleRow> Rule;

  // Null for an id without a row.
  const BuffRow* Find(int buffId) const;
  // The action of the first rule that fits the pair.
  std::optional<RuleAction> FindAction(const BuffRow& incoming, const BuffRow& existing) const;
};

}  // namespace tormelix
