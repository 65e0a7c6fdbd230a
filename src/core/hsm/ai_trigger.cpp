#include "core/hsm/ai_trigger.h"

#include <fmt/format.h>

#include "content/formula/evaluator.h"
#include "core/timer.h"

namespace tormelix::AI_TRIGGER {
namespace {

using SIGNALS_SLOTS::Arguments;
using SIGNALS_SLOTS::clsSignalObject;

// Fires once, `delay` seconds after its state has started, unless the state ends first.
class clsTimerOnce : public clsTrigger {
 public:
  using clsTrigger::clsTrigger;

  std::string getTriggerType() const override { return "TimerOnce"; }
  std::vector<clsSignalObject*> getObservedList() override { return {this}; }
  std::string getSignalName() const override { return "onTimer"; }
  Firing isTriggered(clsSignalObject&, const Arguments&) override { return {.triggered = true}; }

  void initTrigger() override {
    const AI_STATE::ParamMap params = getInitParamMap();
    const auto delay = params.find("delay");
    Assert(delay != params.end() && delay->second.IfNumber(),
           fmt::format("graphType={},delay required!", getTemplateType()));
    const double seconds = *delay->second.IfNumber();
    const auto func = params.find("func");
    Arguments arguments{getTemplateType(), seconds, func == params.end() ? Datum() : func->second};
    // The timer is the state's, so it ends with the state.
    TIMER::ObjCallOnce(getOwnerState(), seconds, [weak = Weak(this), arguments = std::move(arguments)] {
      if (const auto trigger = weak.lock(); IsAlive(trigger)) trigger->Call("onTimer", arguments);
    });
  }
};

struct KnownType {
  std::unique_ptr<SIGNALS_SLOTS::SignalClass> signalClass;
  TriggerType type;
};

struct State {
  State() {
    add("TimerOnce",
        {.methods = {{"onTimer", [](clsSignalObject&, const Arguments&) { return Arguments(); }}},
         .make = [](SIGNALS_SLOTS::SignalClass& objClass, clsTrigger::OCI oci) -> std::shared_ptr<clsTrigger> {
           return New<clsTimerOnce>(objClass, std::move(oci));
         }});
  }

  void add(std::string name, TriggerType type) {
    auto signalClass = std::make_unique<SIGNALS_SLOTS::SignalClass>(name, type.methods);
    types.insert_or_assign(std::move(name), KnownType{std::move(signalClass), std::move(type)});
  }

  std::map<std::string, KnownType, std::less<>> types;
};

State& state() { return ModuleState<State>(); }

}  // namespace

clsTrigger::clsTrigger(SIGNALS_SLOTS::SignalClass& objClass, OCI oci)
    : clsSignalObject(objClass),
      tmplType_(std::move(oci.TmplType)),
      graphName_(std::move(oci.GraphName)),
      newStatusType_(std::move(oci.NewStatusType)) {
  for (const AiLabel& label : oci.AddStatusTypeList.value_or(std::vector<AiLabel>())) {
    addStatusTypeList_.push_back(AI_STATE::FormatRealType(graphName_, label));
  }
}

std::string clsTrigger::getTriggerType() const { Fail("clsTrigger getTriggerType"); }

std::string clsTrigger::ToString() const {
  return fmt::format("{},triggerType={},imlType={}", clsObject::ToString(), getTriggerType(), tmplType_);
}

std::vector<clsSignalObject*> clsTrigger::getObservedList() { Fail("getObserved requires implementation"); }

std::string clsTrigger::getSignalName() const { Fail("getSignalName requires implementation"); }

Firing clsTrigger::isTriggered(clsSignalObject&, const Arguments&) { Fail("isTriggered requires implementation"); }

const AI_STATE::SharedParamMap& clsTrigger::getTempParamMap() const { return ownerState_->getTempParamMap(); }

const AiTriggerData& clsTrigger::data() const {
  const AiTriggerData* found = AI_STATE::GetTriggerData(tmplType_);
  Assert(found != nullptr, fmt::format("no trigger data {}", tmplType_));
  return *found;
}

AI_STATE::ParamMap clsTrigger::getInitParamMap() const {
  const AiTriggerData& trigger = data();
  Assert(static_cast<bool>(trigger.ParamMapFunc), fmt::format("{} has no ParamMapFunc", tmplType_));
  Datum local = AI_STATE::AsRecord(*getTempParamMap());
  return AI_STATE::FromRecord(ModuleState<Evaluator>().Run(trigger.ParamMapFunc, std::span(&local, 1)));
}

bool clsTrigger::isRateTriggered() const {
  const AiTriggerData& trigger = data();
  if (!trigger.RateFunc) return true;
  Datum local = AI_STATE::AsRecord(*getTempParamMap());
  return ModuleState<Evaluator>().Run(trigger.RateFunc, std::span(&local, 1)).Holds();
}

TriggerParams clsTrigger::packParam(const Arguments& arguments) {
  FormulaRecord list;
  for (const Datum& argument : arguments) list.Append(argument);
  return list;
}

void clsTrigger::addState(const TriggerParams& params) {
  AI_STATE::clsState& owner = *ownerState_;
  for (const std::string& realType : std::vector(addStatusTypeList_)) {
    // Siblings of the owner state, which is still live as they start.
    AI_STATE::GenStateByType(*owner.getOwnerRef(), realType, owner.getGraphState(), owner.getTempParamMap())
        ->initAction(params);
  }
}

std::optional<bool> clsTrigger::switchState(const TriggerParams& params) {
  if (!newStatusType_) return std::nullopt;
  const auto keep = Ref(this);
  ownerState_->switchAiStatus(*ownerState_->getOwnerRef(), *newStatusType_, params, tmplType_);
  return true;
}

void clsTrigger::onTriggered(const TriggerParams& params) { ownerState_->onTriggered(*this, params); }

void clsTrigger::registerSAS() {
  const std::string signalName = getSignalName();
  const auto slot = [weak = Weak(this)](clsSignalObject& watched, const Arguments& arguments) {
    const auto trigger = weak.lock();
    if (!IsAlive(trigger)) return;
    const Firing firing = trigger->isTriggered(watched, arguments);
    if (firing.triggered && trigger->isRateTriggered()) trigger->onTriggered(firing.params);
  };
  for (clsSignalObject* watched : getObservedList()) {
    if (getTimeType() == TRIGGER_TIME_BEFORE) {
      Connect(*watched, signalName, getKey(), {}, slot);
    } else {
      Connect(*watched, signalName, getKey(), slot);
    }
  }
}

std::string clsTrigger::connectionKey(std::string_view key) const { return fmt::format("{}#{}", key, GetOId()); }

void clsTrigger::Connect(clsSignalObject& watched, std::string_view signalName, std::string_view key,
                         SIGNALS_SLOTS::SlotFunction after, SIGNALS_SLOTS::SlotFunction before) {
  SIGNALS_SLOTS::Connect(&watched, signalName, connectionKey(key), std::move(after), std::move(before));
  connections_.push_back({watched.weak_from_this(), &watched, std::string(signalName), std::string(key)});
}

void clsTrigger::DisconnectCbKey(std::string_view key) {
  std::erase_if(connections_, [&](const Connection& connection) {
    if (connection.key != key) return false;
    if (!connection.watched.expired()) {
      SIGNALS_SLOTS::Disconnect(connection.object, connection.signalName, connectionKey(key));
    }
    return true;
  });
}

void clsTrigger::OnRelease() {
  unregisterSAS();
  clsSignalObject::OnRelease();
}

void RegisterTriggerType(std::string name, TriggerType type) { state().add(std::move(name), std::move(type)); }

std::shared_ptr<clsTrigger> GetTriggerClass(std::string_view name, clsTrigger::OCI oci) {
  const auto type = state().types.find(name);
  Assert(type != state().types.end(), fmt::format("trigger not found {}", name));
  return type->second.type.make(*type->second.signalClass, std::move(oci));
}

}  // namespace tormelix::AI_TRIGGER
