// autocode/ai/<graph>.json: one graph of the AI state machine (core/hsm/ai_state.h), its states and triggers by label.
// The game has no graphs of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/formula/formula.h"
#include "content/tables/tables.h"
#include "content/tables/text_key.h"

namespace tormelix {

// A formula over the record of a graph's parameters.
inline constexpr std::string_view kAiParamLocals[] = {"params"};
inline constexpr FormulaSignature kAiParamSignature{kAiParamLocals};
using AiParamFormula = FormulaColumn<kAiParamSignature>;

// Names a state or a trigger within its graph; written as a number or a text. Label 1 is the entry state.
class AiLabel : public TextKey {
 public:
  using TextKey::TextKey;
  auto operator<=>(const AiLabel&) const = default;

  bool DecodeFrom(const Value& value, Decoder& decoder) { return decodeFrom(value, decoder, "a label"); }
};

struct AiStateData {
  // A state type's name, or "#" and the name of the graph that the state runs.
  std::string ClassType;
  // Gives a state of a state type its own parameters; a sub-graph state its graph's parameters, from its parent's.
  AiParamFormula ParamMapFunc;
  std::vector<AiLabel> Trigger;
  std::string graphName;  // Written on registration.
  TORMELIX_FIELDS(ClassType, ParamMapFunc, Trigger)
};

struct AiTriggerData {
  std::optional<std::string> TriggerClassType;
  std::optional<std::vector<AiLabel>> AddStatusType;  // Added beside the trigger's state when it fires.
  std::optional<std::vector<AiLabel>> NewStatusType;  // Put in place of the trigger's state.
  AiParamFormula ParamMapFunc;                        // The trigger's parameters.
  AiParamFormula RateFunc;                            // Whether a call that passed the test fires; always without it.
  std::string graphName;
  TORMELIX_FIELDS(TriggerClassType, AddStatusType, NewStatusType, ParamMapFunc, RateFunc)
};

struct AiGraphTable {
  static constexpr std::string_view kFolder = "autocode/ai";
  static AiGraphTable Load(const TableFile& file);

  Sheet<AiLabel, AiStateData> State;
  Sheet<AiLabel, AiTriggerData> Trigger;
  TORMELIX_FIELDS(State, Trigger)
};

}  // namespace tormelix
