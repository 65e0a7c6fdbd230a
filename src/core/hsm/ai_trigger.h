// The triggers of the AI state machine (core/hsm/ai_state.h). A trigger belongs to one live state and watches objects
// through signals and slots (core/signals_slots.h); when a watched call passes its test and its rate, it adds the
// states that its data names beside its state, and/or puts others in its state's place. "TimerOnce" fires once, after
// the `delay` of its parameters.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hsm/ai_state.h"
#include "core/signals_slots.h"

namespace tormelix::AI_TRIGGER {

// Whether a trigger's slots run before or after the watched method.
inline constexpr int TRIGGER_TIME_BEFORE = 1;
inline constexpr int TRIGGER_TIME_AFTER = 2;

using AI_STATE::TriggerParams;

// Whether a call fires a trigger, and with what.
struct Firing {
  bool triggered = false;
  TriggerParams params{};
};

class clsTrigger : public SIGNALS_SLOTS::clsSignalObject {
 public:
  struct OCI {
    std::string TmplType;  // The trigger's real type, "graph@label"; also its slot key.
    std::string GraphName;
    std::optional<std::vector<AiLabel>> AddStatusTypeList;
    std::optional<std::vector<AiLabel>> NewStatusType;
  };
  clsTrigger(SIGNALS_SLOTS::SignalClass& objClass, OCI oci);

  // Runs when the owner state starts, before `registerSAS`.
  virtual void initTrigger() {}
  const std::string& getGraphName() const { return graphName_; }
  const std::string& getTemplateType() const { return tmplType_; }
  const std::string& getKey() const { return tmplType_; }
  virtual std::string getTriggerType() const;
  virtual int getTimeType() const { return TRIGGER_TIME_AFTER; }
  std::string ToString() const;
  virtual std::vector<SIGNALS_SLOTS::clsSignalObject*> getObservedList();
  virtual std::string getSignalName() const;
  virtual Firing isTriggered(SIGNALS_SLOTS::clsSignalObject& watched, const SIGNALS_SLOTS::Arguments& arguments);
  // Whether the condition already holds when the owner state starts. No, unless a type says otherwise.
  virtual Firing checkOnStateStart() { return {}; }
  const AI_STATE::SharedParamMap& getTempParamMap() const;
  // The data's `ParamMapFunc` over the owner state's graph parameters.
  AI_STATE::ParamMap getInitParamMap() const;
  bool isRateTriggered() const;
  static TriggerParams packParam(const SIGNALS_SLOTS::Arguments& arguments);
  const std::vector<std::string>& getAddStatusTypeList() const { return addStatusTypeList_; }
  void addState(const TriggerParams& params);
  // True when it switched; none when the data names no `NewStatusType`.
  std::optional<bool> switchState(const TriggerParams& params);
  void onTriggered(const TriggerParams& params);
  AI_STATE::clsState* getOwnerState() const { return ownerState_; }
  void setOwnerState(AI_STATE::clsState& state) { ownerState_ = &state; }
  void registerSAS();
  void unregisterSAS() { DisconnectCbKey(getKey()); }

 protected:
  // Connects a slot to the watched object's signal on this trigger's behalf. Two live triggers of one template keep
  // their connections apart.
  void Connect(SIGNALS_SLOTS::clsSignalObject& watched, std::string_view signalName, std::string_view key,
               SIGNALS_SLOTS::SlotFunction after, SIGNALS_SLOTS::SlotFunction before = {});
  void DisconnectCbKey(std::string_view key);
  // A released trigger never fires: its slots go with it.
  void OnRelease() override;

 private:
  struct Connection {
    std::weak_ptr<clsObject> watched;
    SIGNALS_SLOTS::clsSignalObject* object;
    std::string signalName;
    std::string key;
  };
  const AiTriggerData& data() const;
  std::string connectionKey(std::string_view key) const;

  std::string tmplType_;
  std::string graphName_;
  std::vector<std::string> addStatusTypeList_;
  std::optional<std::vector<AiLabel>> newStatusType_;
  AI_STATE::clsState* ownerState_ = nullptr;
  std::vector<Connection> connections_;
};

// How to make the triggers of one type, and the methods that they offer to be watched.
struct TriggerType {
  SIGNALS_SLOTS::Methods methods;
  std::function<std::shared_ptr<clsTrigger>(SIGNALS_SLOTS::SignalClass&, clsTrigger::OCI)> make;
};

// Makes a trigger type known by its name, as `TriggerClassType` names it. "TimerOnce" is known from the start.
void RegisterTriggerType(std::string name, TriggerType type);
// Makes a trigger of the named type; "trigger not found <name>" for an unknown one.
std::shared_ptr<clsTrigger> GetTriggerClass(std::string_view name, clsTrigger::OCI oci);

}  // namespace tormelix::AI_TRIGGER
