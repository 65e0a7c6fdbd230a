/*
 * Builds and runs hierarchical state machines for their owners. Graph tables are registered as
 * state and trigger data under names like "graph@label", and a root state is built from them with
 * the graph's state 1 as its child. Building only enters states in the shared registries;
 * initAction then starts them, creating triggers before the begin action. A trigger that fires
 * comes back through onTriggered, and switchAiStatus ends a state and starts its successors under
 * the same parent. Release undoes the registrations, and graph states pass starts and ends down to
 * their children.
 */
#include "core/hsm/ai_state.h"

#include <fmt/format.h>

#include "content/formula/evaluator.h"
#include "core/hsm/ai_trigger.h"
#include "core/import.h"
#include "core/log.h"
#include "core/timer.h"

namespace tormelix::AI_STATE {
namespace {

// States by object id. The loops below walk copies of such maps, whose shared pointers also keep
// the states alive while the originals change.
template <class T>
using ById = std::map<ObjectId, std::shared_ptr<T>>;

// A state that only waits for its triggers.
class clsIdle : public clsState {
 public:
  using clsState::clsState;
  std::string getStateType() const override { return "Idle"; }
};

// Ends the graph that holds it, itself included, as its begin action.
class clsFinalizer : public clsState {
 public:
  using clsState::clsState;
  std::string getStateType() const override { return "Finalizer"; }
  void runActOnBegin(const TriggerParams& params) override { runActOnBeginInSrv(params); }
  // Runs inside this state's own initAction, which holds a reference to it and stops once it finds
  // the state ended.
  void runActOnBeginInSrv(const TriggerParams&) { RemoveAiState(*getGraphState()); }
};

template <class T>
StateFactory factoryOf() {
  return [](clsState::OCI oci) -> std::shared_ptr<clsState> { return New<T>(std::move(oci)); };
}

// The registries that the functions here share. The two built-in state types are present from the
// start; others come through RegisterStateType.
struct State {
  State() {
    stateTypes.emplace("Idle", factoryOf<clsIdle>());
    stateTypes.emplace("Finalizer", factoryOf<clsFinalizer>());
  }

  // Keyed like triggerData by the full name, such as "boss@3".
  std::map<std::string, AiStateData, std::less<>> stateData;
  std::map<std::string, AiTriggerData, std::less<>> triggerData;
  // States that have not ended, of whatever owner. Release takes a state out.
  ById<clsState> aiStateMap;
  // The same states grouped by owner. An owner's inner map may remain, empty, after its last state
  // has ended.
  std::map<ObjectId, ById<clsState>> ownerAiStateMap;
  std::map<ObjectId, ById<clsHSMRootState>> rootStateMap;
  // The global variables, shared by the states of different owners and graphs.
  ParamMap blackBoardMap;
  std::map<std::string, StateFactory, std::less<>> stateTypes;
};

State& state() { return ModuleState<State>(); }

// A false value reads as the default, as an absent one does.
Datum orDefault(const Datum& value, Datum otherwise) {
  // Only a truth value of false is replaced. A caller therefore cannot tell a stored false from a
  // missing variable when its default is something else.
  const bool* truth = value.IfTruth();
  if (value.IsAbsent() || (truth && !*truth)) return otherwise;
  return value;
}

Datum lookup(const std::map<std::string, Datum, std::less<>>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? Datum() : found->second;
}

// The run of letters, digits and underscores in front of the at sign.
std::string graphNameOf(std::string_view realType) {
  const size_t at = realType.find('@');
  if (at == std::string_view::npos) return {};
  // Walks back from the at sign: "boss@3" gives "boss". A root's name, such as "&boss&", has no at
  // sign and gives an empty graph name.
  size_t begin = at;
  while (begin > 0 && (std::isalnum(static_cast<unsigned char>(realType[begin - 1])) || realType[begin - 1] == '_')) {
    --begin;
  }
  return std::string(realType.substr(begin, at - begin));
}

ParamMap runParamFormula(const Formula& formula, const SharedParamMap& params) {
  // The formula gets the parameters as its single argument, an empty record when there are none.
  Datum local = AsRecord(params ? *params : ParamMap());
  return FromRecord(ModuleState<Evaluator>().Run(formula, std::span(&local, 1)));
}

const AiStateData& stateDataOf(const std::string& realType) {
  if (const AiStateData* data = GetStatusData(realType)) return *data;
  // A graph that was not imported at start-up is imported now.
  ImportGraph(graphNameOf(realType));
  // The reference handed out stays valid while further graphs are imported, since a std::map does
  // not move its elements.
  const AiStateData* data = GetStatusData(realType);
  Assert(data != nullptr, fmt::format("no state data {}", realType));
  return *data;
}

}  // namespace

Datum clsAiOwner::getLocalVar(std::string_view key) const { return lookup(localVars_, key); }

void clsAiOwner::setLocalVar(std::string_view key, Datum value) {
  localVars_.insert_or_assign(std::string(key), std::move(value));
}

clsState::clsState(OCI oci) {
  Assert(oci.GraphStateType.has_value(), "ai state init GraphStateType required!");
  graphStateType_ = std::move(*oci.GraphStateType);
  graphName_ = graphNameOf(graphStateType_);
  // Never left null: setTempParamMap also puts an empty map in place of a null one.
  tempParamMap_ = std::make_shared<ParamMap>();
}

void clsState::setVar(std::string_view key, Datum value) {
  varMap_.insert_or_assign(std::string(key), std::move(value));
}

Datum clsState::getVar(std::string_view key, Datum otherwise) const {
  return orDefault(lookup(varMap_, key), std::move(otherwise));
}

void clsState::setTempParamMap(SharedParamMap map) {
  // Shares the map instead of copying it, so the states of one graph that are given the same
  // pointer see the same parameters.
  tempParamMap_ = map ? std::move(map) : std::make_shared<ParamMap>();
}

void clsState::setExtVar(std::string_view key, Datum value) {
  extVar_.insert_or_assign(std::string(key), std::move(value));
}

Datum clsState::getExtVar(std::string_view key) const { return lookup(extVar_, key); }

std::vector<AiLabel> clsState::getTriggers() const {
  const AiStateData* data = GetStatusData(graphStateType_);
  // A root state has no data of its own, so it ends up with no triggers.
  return data ? data->Trigger : std::vector<AiLabel>();
}

void clsState::newTriggers() {
  triggerList_.clear();
  for (const AiLabel& label : getTriggers()) {
    // A trigger's label is resolved in the graph that this state belongs to, so a graph state
    // nested in another takes its triggers from the outer graph.
    const std::string realType = FormatRealType(graphName_, label);
    const AiTriggerData* data = GetTriggerData(realType);
    Assert(data != nullptr, fmt::format("no trigger data {}", realType));
    Assert(data->TriggerClassType.has_value(), fmt::format("triggerType error! tmplType={}", realType));
    auto trigger = AI_TRIGGER::GetTriggerClass(*data->TriggerClassType, {.TmplType = realType,
                                                                         .GraphName = graphName_,
                                                                         .AddStatusTypeList = data->AddStatusType,
                                                                         .NewStatusType = data->NewStatusType});
    // The trigger must know its state before initTriggers sets it going.
    trigger->setOwnerState(*this);
    triggerList_.push_back(std::move(trigger));
  }
}

void clsState::initTriggers() {
  // Works on a copy, because a trigger that ends this state empties triggerList_ through
  // removeTriggers.
  for (const auto& trigger : std::vector(triggerList_)) {
    trigger->initTrigger();
    trigger->registerSAS();
  }
}

void clsState::removeTriggers() {
  // The list is emptied before the first trigger is released, so code reached from a release no
  // longer finds them here.
  for (const auto& trigger : std::exchange(triggerList_, {})) trigger->Release();
}

void clsState::onTriggered(AI_TRIGGER::clsTrigger& trigger, const TriggerParams& params, bool later) {
  // A trigger that fires while its state is ending, from the state's end action, is not heard.
  if (ending_ && !later) return;
  // The step holds both the state and the trigger, since a switch may end the one and release the
  // other while it runs. States are added before the switch. Without a live owner nothing happens.
  auto step = [this, keep = Ref(this), firing = Ref(&trigger), params] {
    if (!getOwner()) return;
    firing->addState(params);
    firing->switchState(params);
  };
  if (!later) return step();
  // Deferred, the step belongs to the owner: it runs even when this state has ended meanwhile.
  TIMER::ObjCallOnce(getOwnerRef(), 0, std::move(step));
}

// The first trigger that holds at the start wins, in the order of the state's labels. The rest are
// not asked, because the firing may already have ended this state.
void clsState::checkOnStateStart() {
  for (const auto& trigger : std::vector(triggerList_)) {
    if (const AI_TRIGGER::Firing firing = trigger->checkOnStateStart(); firing.triggered) {
      trigger->onTriggered(firing.params);
      return;
    }
  }
}

void clsState::setOwner(clsAiOwner& owner) {
  // Both forms are needed: the id lets getOwner notice that the owner was released, and the
  // reference reaches its local variables.
  ownerId_ = owner.GetOId();
  ownerRef_ = Ref(&owner);
  state().ownerAiStateMap[ownerId_].insert_or_assign(GetOId(), Ref(this));
}

clsAiOwner* clsState::getOwner() const {
  // Goes by the id, not by ownerRef_, so a released owner gives null even while something still
  // holds the object.
  const std::shared_ptr<clsObject> owner = GetObjectById(ownerId_);
  return IsAlive(owner) ? dynamic_cast<clsAiOwner*>(owner.get()) : nullptr;
}

void clsState::switchAiStatus(clsAiOwner& owner, const std::vector<AiLabel>& labels, const TriggerParams& params,
                              std::string_view, bool doNotRelease) {
  // The parameters and the parent are taken first, because clear ends this state and may remove
  // the last other reference to its parent.
  const SharedParamMap graphParams = tempParamMap_;
  clsHSMGraphState* const parent = getGraphState();
  const auto keepParent = Ref(parent);
  if (!doNotRelease) clear();
  for (const AiLabel& label : labels) {
    // Each successor is built and started before the next is built. With `doNotRelease` they join
    // this state instead of replacing it, and with no labels this state merely ends.
    GenStateByType(owner, FormatRealType(graphName_, label), parent, graphParams)->initAction(params);
  }
}

void clsState::initAction(const TriggerParams& params) {
  const auto keep = Ref(this);
  // Triggers are listening before the begin action runs, so they can hear what it causes. The
  // check for conditions that already hold comes last.
  newTriggers();
  initTriggers();
  runActOnBegin(params);
  // A begin action may end the state, as a Finalizer's does; nothing is left to check then.
  if (IsReleased() || ending_) return;
  checkOnStateStart();
}

void clsState::Release(bool hsmClear) {
  if (ending_ || IsReleased()) return;
  // Set before the end action, so that a second Release returns at once and triggers fired by that
  // action are ignored, unless they are deferred.
  ending_ = true;
  const auto keep = Ref(this);
  runActOnEnd();
  // A parent that is releasing its children passes `hsmClear` and is not told of each one. The end
  // action runs either way.
  if (!hsmClear && parent_) parent_->onChildStateRemoved(*this);
  removeTriggers();
  state().aiStateMap.erase(GetOId());
  if (const auto owner = state().ownerAiStateMap.find(ownerId_); owner != state().ownerAiStateMap.end()) {
    owner->second.erase(GetOId());
  }
  // The parent's map and aiStateMap may have held the last references; `keep` carries the object
  // through to the end of this method.
  if (parent_) parent_->removeChildFromMap(GetOId());
  clsObject::Release();
}

// A concrete state type has to override this. ToString calls it too, so even logging a state
// without an override fails.
std::string clsState::getStateType() const { Fail("getStateType implement required"); }

std::string clsState::ToString() const {
  return fmt::format("{},stateType={},graphStateType={}", clsObject::ToString(), getStateType(), graphStateType_);
}

std::string clsState::getRealTypeByRef(const AiLabel& label) const { return FormatRealType(graphName_, label); }

std::string clsState::getLocalVarKey(std::string_view key) const {
  // The enclosing graph's object id makes the key: "hp" in graph 57 is stored as "57$hp". States
  // directly in that graph share the variable, while a second run of the graph on the same owner
  // has its own.
  return fmt::format("{}${}", getGraphState()->GetOId(), key);
}

Datum clsState::getLocalVar(std::string_view key, Datum otherwise) const {
  return orDefault(ownerRef_->getLocalVar(getLocalVarKey(key)), std::move(otherwise));
}

void clsState::setLocalVar(std::string_view key, Datum value) {
  ownerRef_->setLocalVar(getLocalVarKey(key), std::move(value));
}

void clsState::setGlobalVar(std::string_view key, Datum value) {
  state().blackBoardMap.insert_or_assign(std::string(key), std::move(value));
}

Datum clsState::getGlobalVar(std::string_view key, Datum otherwise) const {
  return orDefault(lookup(state().blackBoardMap, key), std::move(otherwise));
}

clsHSMGraphState* clsState::getGraphState() const {
  // A root has no parent, so this fails for it, and so do local variables read or written through
  // a root.
  Assert(parent_ != nullptr, "state parent cannot be nil except clsHSMRootState!");
  return parent_;
}

void clsState::setGraphState(clsHSMGraphState* parent) {
  Assert(parent != nullptr, "state parent cannot be nil except  clsHSMRootState!");
  parent_ = parent;
}

void clsHSMGraphState::initAction(const TriggerParams& params) {
  const auto keep = Ref(this);
  // The graph's own triggers and begin action come before its children start.
  clsState::initAction(params);
  // Its start check may have switched it away, and its children with it.
  if (IsReleased()) return;
  // The copy holds the children present before the first one starts. A successor that a child
  // switches to meanwhile has been started by switchAiStatus already, and walking the live map
  // could start it twice.
  for (const auto& [id, child] : ById<clsState>(childStateMap_)) {
    if (!child->IsReleased()) child->initAction(params);
  }
}

void clsHSMGraphState::addChild(std::shared_ptr<clsState> child) {
  childStateMap_.insert_or_assign(child->GetOId(), std::move(child));
}

void clsHSMGraphState::releaseChildren() {
  // Each child takes itself out of childStateMap_ as it ends, which would break a walk over the
  // map itself.
  for (const auto& [id, child] : ById<clsState>(childStateMap_)) child->Release(true);
  childStateMap_.clear();
}

// Only forgets the child. Ending it is the work of removeChild or of the child's own Release.
void clsHSMGraphState::removeChildFromMap(ObjectId stateId) { childStateMap_.erase(stateId); }

void clsHSMGraphState::removeChild(ObjectId stateId) {
  const auto child = childStateMap_.find(stateId);
  if (child == childStateMap_.end()) return;
  const auto keep = child->second;
  RemoveAiState(*keep);
  // Erases by id, not by the iterator, because ending the child has normally removed the entry
  // already. A second erase by id does nothing.
  childStateMap_.erase(stateId);
}

void clsHSMRootState::setGraphState(clsHSMGraphState*) { Fail("nil parent expect HSMRootState!"); }

// A root runs no triggers, begin action or start check of its own; it only starts its children.
void clsHSMRootState::initAction(const TriggerParams& params) {
  const auto keep = Ref(this);
  for (const auto& [id, child] : ById<clsState>(childStateMap_)) {
    if (!child->IsReleased()) child->initAction(params);
  }
}

void clsHSMRootState::Release(bool hsmClear) {
  // The ids are read up front for the clean-up that follows the base Release.
  const ObjectId ownerId = getOwnerId();
  const ObjectId rootId = GetOId();
  clsHSMGraphState::Release(hsmClear);
  if (const auto roots = state().rootStateMap.find(ownerId); roots != state().rootStateMap.end()) {
    roots->second.erase(rootId);
  }
}

void RegisterStateType(std::string name, StateFactory factory) {
  state().stateTypes.insert_or_assign(std::move(name), std::move(factory));
}

std::string FormatRealType(std::string_view graphName, const AiLabel& label) {
  // Label 1 of the graph "boss" gives "boss@1", the form that graphNameOf takes apart again.
  return fmt::format("{}@{}", graphName, label.Text());
}

std::string FormatRootType(std::string_view graphName) { return fmt::format("&{}&", graphName); }

void RegisterStateData(const AiLabel& label, AiStateData data, std::string_view, std::string_view graphName, bool) {
  // The graph name given here replaces the one in the data. Registering a label again overwrites
  // its earlier data, while states already built keep the parameters they were given.
  data.graphName = std::string(graphName);
  state().stateData.insert_or_assign(FormatRealType(graphName, label), std::move(data));
}

void RegisterTriggerData(const AiLabel& label, AiTriggerData data, std::string_view, std::string_view graphName, bool) {
  data.graphName = std::string(graphName);
  state().triggerData.insert_or_assign(FormatRealType(graphName, label), std::move(data));
}

const AiStateData* GetStatusData(std::string_view realType) {
  const auto data = state().stateData.find(realType);
  return data == state().stateData.end() ? nullptr : &data->second;
}

const AiTriggerData* GetTriggerData(std::string_view realType) {
  const auto data = state().triggerData.find(realType);
  return data == state().triggerData.end() ? nullptr : &data->second;
}

clsState* GetAiState(ObjectId stateId) {
  const auto found = state().aiStateMap.find(stateId);
  return found == state().aiStateMap.end() ? nullptr : found->second.get();
}

// Builds a state without starting it; the caller runs initAction. A class type such as "#patrol"
// stands for the whole graph "patrol", nested under `parent`, while other class types are looked
// up in stateTypes.
std::shared_ptr<clsState> GenStateByType(clsAiOwner& owner, const std::string& realType, clsHSMGraphState* parent,
                                         SharedParamMap graphParams) {
  const AiStateData& data = stateDataOf(realType);
  if (data.ClassType.starts_with('#')) {
    auto subGraphParams = std::make_shared<ParamMap>();
    // A nested graph does not inherit its parent's parameters: it gets what the formula makes of
    // them, or an empty map when there is no formula.
    if (data.ParamMapFunc) *subGraphParams = runParamFormula(data.ParamMapFunc, parent->getTempParamMap());
    return NewHSMGraphState(owner, realType, std::string_view(data.ClassType).substr(1), std::move(subGraphParams),
                            parent);
  }
  return NewNormalState(owner, realType, std::move(graphParams), parent);
}

// Enters a new state in the registries and under its parent.
template <class T>
void settle(T& created, clsAiOwner& owner, SharedParamMap graphParams, clsHSMGraphState* parent) {
  state().aiStateMap.insert_or_assign(created.GetOId(), Ref(static_cast<clsState*>(&created)));
  // Parameters, owner and parent are all in place before the parent can reach the state as its
  // child.
  created.setTempParamMap(std::move(graphParams));
  created.setOwner(owner);
  created.setGraphState(parent);
  parent->addChild(Ref(static_cast<clsState*>(&created)));
}

std::shared_ptr<clsState> NewNormalState(clsAiOwner& owner, const std::string& realType, SharedParamMap graphParams,
                                         clsHSMGraphState* parent) {
  const AiStateData& data = stateDataOf(realType);
  const auto type = state().stateTypes.find(data.ClassType);
  Assert(type != state().stateTypes.end(), fmt::format("no state type {}", data.ClassType));
  std::shared_ptr<clsState> created = type->second({.GraphStateType = realType});
  settle(*created, owner, std::move(graphParams), parent);
  // It has its graph's parameters, its owner and its parent by now, and has not started.
  if (data.ParamMapFunc) created->setParamMap(runParamFormula(data.ParamMapFunc, created->getTempParamMap()));
  return created;
}

std::shared_ptr<clsHSMGraphState> NewHSMGraphState(clsAiOwner& owner, const std::string& realType,
                                                   std::string_view graphName, SharedParamMap graphParams,
                                                   clsHSMGraphState* parent) {
  auto graph = New<clsHSMGraphState>({.GraphStateType = realType});
  settle(*graph, owner, graphParams, parent);
  // Label 1 is the entry state of a graph. When that state is a graph itself, its own entry is
  // built in turn, so the whole chain exists before anything starts.
  GenStateByType(owner, FormatRealType(graphName, 1), graph.get(), graphParams);
  return graph;
}

std::shared_ptr<clsHSMRootState> NewHSMRootState(clsAiOwner& owner, std::string_view graphName,
                                                 SharedParamMap graphParams) {
  auto root = New<clsHSMRootState>({.GraphStateType = FormatRootType(graphName)});
  // A root skips settle, which would give it a parent. It is entered in rootStateMap instead,
  // where ReleaseAiStatusFromOwner finds it.
  state().aiStateMap.insert_or_assign(root->GetOId(), root);
  root->setTempParamMap(graphParams);
  root->setOwner(owner);
  // The root's own parameters are a copy, while the temporary map set above is the caller's own
  // and is passed on to the first state.
  root->setParamMap(graphParams ? *graphParams : ParamMap());
  state().rootStateMap[owner.GetOId()].insert_or_assign(root->GetOId(), root);
  GenStateByType(owner, FormatRealType(graphName, 1), root.get(), root->getTempParamMap());
  return root;
}

const std::map<ObjectId, std::shared_ptr<clsState>>* GetAiStateMapByOwnerId(ObjectId ownerId) {
  // The pointer leads to the live map, which changes as states start and end. Copy it before doing
  // anything that may switch states. Null means that the owner never had a state.
  const auto found = state().ownerAiStateMap.find(ownerId);
  return found == state().ownerAiStateMap.end() ? nullptr : &found->second;
}

const std::map<ObjectId, std::shared_ptr<clsHSMRootState>>* GetHSMStateMapByOwnerId(ObjectId ownerId) {
  const auto found = state().rootStateMap.find(ownerId);
  return found == state().rootStateMap.end() ? nullptr : &found->second;
}

void ReleaseAiStatusFromOwner(ObjectId ownerId) {
  const auto roots = state().rootStateMap.find(ownerId);
  if (roots == state().rootStateMap.end()) return;
  // Ending a root removes it from the live map, hence the copy. The owner's entry is then erased
  // by its id.
  for (const auto& [id, root] : ById<clsHSMRootState>(roots->second)) root->clear();
  state().rootStateMap.erase(ownerId);
}

void RemoveAiState(clsState& aiState) { aiState.clear(); }

void ImportGraph(std::string_view graphName, bool updating) {
  const AiGraphTable* graph = GetTables().Find<AiGraphTable>(graphName);
  // An unknown graph is passed over in silence here. A state that needs it fails afterwards in
  // stateDataOf, with its full name in the message.
  if (!graph) return;
  const std::string path = fmt::format("{}/{}", AiGraphTable::kFolder, graphName);
  for (const auto& [label, data] : graph->State) RegisterStateData(label, data, path, graphName, updating);
  for (const auto& [label, data] : graph->Trigger) RegisterTriggerData(label, data, path, graphName, updating);
}

void SystemStartup() {
  for (const std::string& graphName : GetTables().List<AiGraphTable>()) ImportGraph(graphName);
}

Datum AsRecord(const ParamMap& map) {
  FormulaRecord record;
  record.Reserve(map.size());
  for (const auto& [key, value] : map) record.Set(key, value);
  return record;
}

ParamMap FromRecord(const Datum& record) {
  ParamMap map;
  // A result that is not a record, such as an absent one, gives an empty map.
  const SharedRecord* fields = record.IfRecord();
  if (!fields) return map;
  for (const auto& [name, value] : (*fields)->Fields()) map.insert_or_assign(name, value);
  for (size_t position = 0; position < (*fields)->Positional().size(); ++position) {
    // Positional values are named from one: the first becomes "1" and the second "2". They are
    // entered last, so they win over a field that bears the same name.
    map.insert_or_assign(std::to_string(position + 1), (*fields)->Positional()[position]);
  }
  return map;
}

}  // namespace tormelix::AI_STATE
