// Hierarchical state machines that drive the behaviour of owner objects. A graph (autocode/ai/<graph>.json) holds
// labelled states and triggers; a running graph is a tree of live states under one root, and a state may itself run
// another graph. Each live state carries the triggers that its data names (core/hsm/ai_trigger.h); when one fires, it
// adds states beside its state, or replaces its state by others, or both. The game runs no graph of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/formula/datum.h"
#include "content/tables/ai_graph_table.h"
#include "core/object.h"

namespace tormelix::AI_TRIGGER {
class clsTrigger;
}

namespace tormelix::AI_STATE {

using ParamMap = std::map<std::string, Datum, std::less<>>;
// The parameters of one graph instance, which all of its states share.
using SharedParamMap = std::shared_ptr<ParamMap>;

// What a state or trigger fired with; absent for none.
using TriggerParams = Datum;

// Whoever a graph runs for: it keeps the local variables of its graph instances.
class clsAiOwner : public clsObject {
 public:
  virtual Datum getLocalVar(std::string_view key) const;
  virtual void setLocalVar(std::string_view key, Datum value);

 private:
  std::map<std::string, Datum, std::less<>> localVars_;
};

class clsHSMGraphState;

// One live state.
class clsState : public clsObject {
 public:
  struct OCI {
    std::optional<std::string> GraphStateType;  // Its real type, "graph@label"; a root's is "&graph&".
  };
  explicit clsState(OCI oci);

  void setVar(std::string_view key, Datum value);
  // The default when the value is absent or false; so for the other getters.
  Datum getVar(std::string_view key, Datum otherwise = {}) const;
  const std::string& getGraphName() const { return graphName_; }
  // A null map gives the state an empty one of its own.
  void setTempParamMap(SharedParamMap map);
  const SharedParamMap& getTempParamMap() const { return tempParamMap_; }
  void setExtVar(std::string_view key, Datum value);
  Datum getExtVar(std::string_view key) const;
  const std::optional<ParamMap>& getParamMap() const { return paramMap_; }
  void setParamMap(ParamMap map) { paramMap_ = std::move(map); }
  const std::string& getGraphStateType() const { return graphStateType_; }
  // The labels of the data's triggers.
  std::vector<AiLabel> getTriggers() const;
  const std::vector<std::shared_ptr<AI_TRIGGER::clsTrigger>>& getTriggerList() const { return triggerList_; }
  void newTriggers();
  void initTriggers();
  virtual void removeTriggers();
  // A trigger's firing: adds its states, then switches; with `later`, at the next tick, unless the owner goes first.
  void onTriggered(AI_TRIGGER::clsTrigger& trigger, const TriggerParams& params, bool later = false);
  // The first trigger whose condition already holds fires at once.
  void checkOnStateStart();
  void setOwner(clsAiOwner& owner);
  // The owner as recorded, even once it is released.
  clsAiOwner* getOwnerRef() const { return ownerRef_.get(); }
  // Null once the owner is released.
  clsAiOwner* getOwner() const;
  ObjectId getOwnerId() const { return ownerId_; }
  // Ends this state, and creates and starts the states of the labels in its graph, one after the other.
  void switchAiStatus(clsAiOwner& owner, const std::vector<AiLabel>& labels, const TriggerParams& params,
                      std::string_view triggerRealType = {}, bool doNotRelease = false);
  // Starts the state: its triggers, its begin action, the start check.
  virtual void initAction(const TriggerParams& params);
  void clear() { Release(false); }
  // Ends the state. `hsmClear` is set when its graph ends it, and the graph is not told.
  virtual void Release(bool hsmClear);
  virtual void runActOnBegin(const TriggerParams&) {}
  virtual void runActOnEnd() {}
  virtual std::string getStateType() const;
  std::string ToString() const;
  std::string getRealTypeByRef(const AiLabel& label) const;
  // Shared by the states of one graph instance: kept by the owner under "<parent id>$<key>".
  std::string getLocalVarKey(std::string_view key) const;
  Datum getLocalVar(std::string_view key, Datum otherwise = {}) const;
  void setLocalVar(std::string_view key, Datum value);
  // The blackboard, shared by every state of every owner.
  void setGlobalVar(std::string_view key, Datum value);
  Datum getGlobalVar(std::string_view key, Datum otherwise = {}) const;
  virtual void onTimer(std::string_view, double, const Datum&) {}
  virtual clsHSMGraphState* getGraphState() const;
  virtual void setGraphState(clsHSMGraphState* parent);

  using clsObject::Release;

 private:
  std::string graphStateType_;
  std::optional<ParamMap> paramMap_;
  std::map<std::string, Datum, std::less<>> extVar_;
  std::string graphName_;
  std::map<std::string, Datum, std::less<>> varMap_;
  std::vector<std::shared_ptr<AI_TRIGGER::clsTrigger>> triggerList_;
  SharedParamMap tempParamMap_;
  ObjectId ownerId_ = 0;
  std::shared_ptr<clsAiOwner> ownerRef_;
  clsHSMGraphState* parent_ = nullptr;
  bool ending_ = false;
};

// A state that runs a graph: the live states of that graph are its children.
class clsHSMGraphState : public clsState {
 public:
  using clsState::clsState;

  std::string getStateType() const override { return "HSMGraphState"; }
  void initAction(const TriggerParams& params) override;
  void runActOnEnd() override { releaseChildren(); }
  void addChild(std::shared_ptr<clsState> state);
  void releaseChildren();
  void removeChildFromMap(ObjectId stateId);
  void removeChild(ObjectId stateId);
  // A child ended other than by the graph's own clearing.
  virtual void onChildStateRemoved(clsState&) {}
  const std::map<ObjectId, std::shared_ptr<clsState>>& getChildStateMap() const { return childStateMap_; }

 protected:
  std::map<ObjectId, std::shared_ptr<clsState>> childStateMap_;
};

// The root of one graph run for one owner: no parent, no triggers.
class clsHSMRootState : public clsHSMGraphState {
 public:
  using clsHSMGraphState::clsHSMGraphState;

  std::string getStateType() const override { return "HSMRootState"; }
  clsHSMGraphState* getGraphState() const override { return nullptr; }
  void setGraphState(clsHSMGraphState* parent) override;
  void initAction(const TriggerParams& params) override;
  void removeTriggers() override {}
  void Release(bool hsmClear) override;
};

using StateFactory = std::function<std::shared_ptr<clsState>(clsState::OCI)>;

// Makes a state type known by its name, as `ClassType` names it. "Finalizer" and "Idle" are known from the start.
void RegisterStateType(std::string name, StateFactory factory);

std::string FormatRealType(std::string_view graphName, const AiLabel& label);
std::string FormatRootType(std::string_view graphName);

void RegisterStateData(const AiLabel& label, AiStateData data, std::string_view path, std::string_view graphName,
                       bool updating = false);
void RegisterTriggerData(const AiLabel& label, AiTriggerData data, std::string_view path, std::string_view graphName,
                         bool updating = false);
const AiStateData* GetStatusData(std::string_view realType);
const AiTriggerData* GetTriggerData(std::string_view realType);

clsState* GetAiState(ObjectId stateId);
std::shared_ptr<clsState> GenStateByType(clsAiOwner& owner, const std::string& realType, clsHSMGraphState* parent,
                                         SharedParamMap graphParams);
std::shared_ptr<clsState> NewNormalState(clsAiOwner& owner, const std::string& realType, SharedParamMap graphParams,
                                         clsHSMGraphState* parent);
std::shared_ptr<clsHSMGraphState> NewHSMGraphState(clsAiOwner& owner, const std::string& realType,
                                                   std::string_view graphName, SharedParamMap graphParams,
                                                   clsHSMGraphState* parent);
// Creates the root and its entry states; the caller starts the graph with the root's `initAction`.
std::shared_ptr<clsHSMRootState> NewHSMRootState(clsAiOwner& owner, std::string_view graphName,
                                                 SharedParamMap graphParams);
const std::map<ObjectId, std::shared_ptr<clsState>>* GetAiStateMapByOwnerId(ObjectId ownerId);
const std::map<ObjectId, std::shared_ptr<clsHSMRootState>>* GetHSMStateMapByOwnerId(ObjectId ownerId);
void ReleaseAiStatusFromOwner(ObjectId ownerId);
void RemoveAiState(clsState& state);

// Registers the states and triggers of the graph of that name (autocode/ai/<name>.json).
void ImportGraph(std::string_view graphName, bool updating = false);
// Imports every graph of autocode/ai.
void SystemStartup();

// The record that a formula sees as `params`.
Datum AsRecord(const ParamMap& map);
ParamMap FromRecord(const Datum& record);

}  // namespace tormelix::AI_STATE
