/*
 * Runs small state graphs end to end and checks the order in which things happen. A test registers
 * states and triggers under a graph name, starts a root on an owner, then presses a button or lets
 * time pass. The states and the button's own method write to one shared log, so a single list
 * shows how beginnings, endings and the press interleave. Data must be registered before the root
 * starts, because states and triggers are built from it as the graph runs.
 */
#include "core/hsm/ai_state.h"

#include <gmock/gmock.h>

#include "core/hsm/ai_trigger.h"
#include "support/runtime_test.h"

namespace tormelix::AI_STATE {
namespace {

using AI_TRIGGER::clsTrigger;
using AI_TRIGGER::Firing;
using SIGNALS_SLOTS::Arguments;
using SIGNALS_SLOTS::clsSignalObject;
using testing::ElementsAre;

// Notes when it begins and ends, under its label.
class clsNote : public clsState {
 public:
  // The log is held by reference and belongs to the fixture, so a note must not outlive the test
  // that made it.
  clsNote(OCI oci, std::vector<std::string>& log) : clsState(std::move(oci)), log_(log) {}
  std::string getStateType() const override { return "Note"; }
  void runActOnBegin(const TriggerParams&) override { log_.push_back("begin " + label()); }
  void runActOnEnd() override { log_.push_back("end " + label()); }

 private:
  // Keeps what follows the '@', so "g@2" gives "2". Without an '@', find returns npos, npos + 1
  // wraps to 0, and the whole name is kept.
  std::string label() const { return getGraphStateType().substr(getGraphStateType().find('@') + 1); }
  std::vector<std::string>& log_;
};

// Fires whenever the button is pressed.
class clsPress : public clsTrigger {
 public:
  // Holds the button by reference: the button must outlive each trigger that observes it.
  clsPress(SIGNALS_SLOTS::SignalClass& objClass, OCI oci, clsSignalObject& button, int timeType)
      : clsTrigger(objClass, std::move(oci)), button_(button), timeType_(timeType) {}
  std::string getTriggerType() const override { return "Press"; }
  // Decides whether the trigger acts before or after the button's own method, which is the one
  // difference between the two types registered below.
  int getTimeType() const override { return timeType_; }
  std::vector<clsSignalObject*> getObservedList() override { return {&button_}; }
  std::string getSignalName() const override { return "Press"; }
  // Agrees to every press and hands the call's arguments on as parameters. Whether the switch then
  // happens is left to the trigger's rate formula.
  Firing isTriggered(clsSignalObject&, const Arguments& arguments) override {
    return {.triggered = true, .params = packParam(arguments)};
  }

 private:
  clsSignalObject& button_;
  int timeType_;
};

// Supplies the graph data, the button and the owner that the tests share. Each test gets a fresh
// fixture, so its log starts empty.
class Hsm : public RuntimeTest {
 protected:
  Hsm() {
    // The factories capture this fixture, for its log and its button, so they may be called only
    // while the fixture lives.
    RegisterStateType(
        "Note", [this](clsState::OCI oci) -> std::shared_ptr<clsState> { return New<clsNote>(std::move(oci), log); });
    // Builds one factory per time type. The inner lambda copies timeType, since the parameter is
    // gone by the time a trigger is made.
    const auto press = [this](int timeType) {
      return AI_TRIGGER::TriggerType{.make = [this, timeType](SIGNALS_SLOTS::SignalClass& objClass,
                                                              clsTrigger::OCI oci) -> std::shared_ptr<clsTrigger> {
        return New<clsPress>(objClass, std::move(oci), *button, timeType);
      }};
    };
    AI_TRIGGER::RegisterTriggerType("Press", press(AI_TRIGGER::TRIGGER_TIME_AFTER));
    AI_TRIGGER::RegisterTriggerType("PressBefore", press(AI_TRIGGER::TRIGGER_TIME_BEFORE));
  }

  static AiParamFormula Compile(std::string_view source) {
    AiParamFormula formula;
    // An empty source leaves the formula default-made, which stands for "no formula given". The
    // cast assigns just the Formula part, because the right side is a plain Formula.
    if (!source.empty()) static_cast<Formula&>(formula) = Formula(source, kAiParamSignature);
    return formula;
  }

  // The triggers are labels within the same graph. They may be registered after the state that
  // names them, as long as both are there before Run.
  void AddState(std::string_view graph, AiLabel label, std::string classType, std::vector<AiLabel> triggers = {},
                std::string_view params = {}) {
    AiStateData data{.ClassType = std::move(classType), .ParamMapFunc = Compile(params), .Trigger = triggers};
    RegisterStateData(label, std::move(data), "test", graph);
  }

  // Passing {} for added or next gives an optional without a value, not an empty list. Added
  // states join the current one; next states replace it.
  void AddTrigger(std::string_view graph, AiLabel label, std::string type, std::optional<std::vector<AiLabel>> added,
                  std::optional<std::vector<AiLabel>> next, std::string_view params = {}, std::string_view rate = {}) {
    AiTriggerData data{.TriggerClassType = std::move(type),
                       .AddStatusType = std::move(added),
                       .NewStatusType = std::move(next),
                       .ParamMapFunc = Compile(params),
                       .RateFunc = Compile(rate)};
    RegisterTriggerData(label, std::move(data), "test", graph);
  }

  std::shared_ptr<clsHSMRootState> Run(std::string_view graph, ParamMap params = {}) {
    // The root gets its own map made from params, which formulas in the graph can read as
    // "params".
    auto root = NewHSMRootState(*owner, graph, std::make_shared<ParamMap>(std::move(params)));
    // This starts the entry state. Tests may drop the returned root, as the tree goes on without
    // that pointer.
    root->initAction({});
    return root;
  }

  size_t Live() const {
    // The lookup gives null when the owner has no states, which counts as 0. The root itself is
    // counted too.
    const auto* states = GetAiStateMapByOwnerId(owner->GetOId());
    return states ? states->size() : 0;
  }

  std::vector<std::string> log;
  // Declared before the button, which is built from it; members are initialised in order of
  // declaration. The method logs "pressed", so triggers can be placed before or after it.
  SIGNALS_SLOTS::SignalClass buttonClass{"clsButton", {{"Press", [this](clsSignalObject&, const Arguments&) {
                                                          log.push_back("pressed");
                                                          return Arguments();
                                                        }}}};
  std::shared_ptr<clsSignalObject> button = New<clsSignalObject>(buttonClass);
  std::shared_ptr<clsAiOwner> owner = New<clsAiOwner>();
};

TEST_F(Hsm, ARootMadeOfSubGraphsStartsAndEndsItsWholeTree) {
  // A class type that starts with '#' names another graph to run as this state. Of the inner graph
  // just state 1 begins, as no trigger leads to state 2.
  AddState("outer", 1, "#inner");
  AddState("inner", 1, "Note");
  AddState("inner", 2, "Note");
  const auto root = Run("outer");
  EXPECT_THAT(log, ElementsAre("begin 1"));
  EXPECT_EQ(Live(), 3u);  // The root, the sub-graph state and its entry.

  // Releasing through the owner ends the running states, empties both of its maps and releases the
  // root, even though the test still holds a pointer to it.
  ReleaseAiStatusFromOwner(owner->GetOId());
  EXPECT_THAT(log, ElementsAre("begin 1", "end 1"));
  EXPECT_EQ(Live(), 0u);
  EXPECT_FALSE(GetHSMStateMapByOwnerId(owner->GetOId()));
  EXPECT_TRUE(root->IsReleased());
}

TEST_F(Hsm, ASwitchEndsTheStateBeforeItsSuccessorsBeginOneAfterTheOther) {
  AddState("g", 1, "Note", {1});
  AddState("g", 2, "Note");
  AddState("g", 3, "Note");
  // Two successors replace one state, and they begin in the order of this list.
  AddTrigger("g", 1, "Press", {}, std::vector<AiLabel>{2, 3});
  Run("g");
  button->Call("Press");
  EXPECT_THAT(log, ElementsAre("begin 1", "pressed", "end 1", "begin 2", "begin 3"));
  // The old state's trigger went with it.
  button->Call("Press");
  // Five entries from the first press and one more "pressed" make 6. A trigger that had stayed
  // behind would have added further entries.
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(Hsm, AddedStatesStartFirstAndOutliveTheSwitch) {
  AddState("g", 1, "Note", {1});
  AddState("g", 2, "Note");
  AddState("g", 3, "Note");
  // State 2 is added beside the current state, while state 3 takes its place. State 1 ends, but
  // state 2 goes on.
  AddTrigger("g", 1, "PressBefore", std::vector<AiLabel>{2}, std::vector<AiLabel>{3});
  Run("g");
  button->Call("Press");
  // Before the method: the added state, then the switch; the method runs all the same.
  EXPECT_THAT(log, ElementsAre("begin 1", "begin 2", "end 1", "begin 3", "pressed"));
  // The root, the added state 2 and the successor state 3.
  EXPECT_EQ(Live(), 3u);
}

TEST_F(Hsm, ARateThatSaysNoKeepsTheState) {
  AddState("g", 1, "Note", {1});
  AddState("g", 2, "Note");
  // The last argument is the rate formula. It reads "open" from the map given to Run, and false
  // refuses the switch, so neither "end 1" nor "begin 2" is logged.
  AddTrigger("g", 1, "Press", {}, std::vector<AiLabel>{2}, {}, "params.open");
  Run("g", {{"open", false}});
  button->Call("Press");
  EXPECT_THAT(log, ElementsAre("begin 1", "pressed"));
}

TEST_F(Hsm, AOneShotTimerFiresOnlyWhileItsStateLives) {
  AddState("g", 1, "Note", {1, 2});
  AddState("g", 2, "Note");
  AddState("g", 3, "Note");
  // The delay comes from the parameter formula, so state 1 gives way to state 2 after one second
  // unless the press moves it on first.
  AddTrigger("g", 1, "TimerOnce", {}, std::vector<AiLabel>{2}, "{delay: 1}");
  AddTrigger("g", 2, "Press", {}, std::vector<AiLabel>{3});
  Run("g");
  // A little more than the delay, so that the timer is surely due.
  Seconds(1.1);
  EXPECT_THAT(log, ElementsAre("begin 1", "end 1", "begin 2"));

  // Clearing comes before the release, so "end 2" of the first run opens the second list.
  log.clear();
  ReleaseAiStatusFromOwner(owner->GetOId());
  Run("g");
  button->Call("Press");  // Switched away before the delay: the timer never fires.
  Seconds(2);
  // Had the timer outlived state 1, "begin 2" would follow here after two seconds.
  EXPECT_THAT(log, ElementsAre("end 2", "begin 1", "pressed", "end 1", "begin 3"));
}

TEST_F(Hsm, AFinalizerEndsTheGraphThatHoldsIt) {
  AddState("outer", 1, "#inner");
  AddState("inner", 1, "Note", {1});
  // Entering this state ends the inner graph, and with it the outer state that holds that graph.
  // It writes nothing to the log itself.
  AddState("inner", 2, "Finalizer");
  AddTrigger("inner", 1, "Press", {}, std::vector<AiLabel>{2});
  const auto root = Run("outer");
  button->Call("Press");
  EXPECT_THAT(log, ElementsAre("begin 1", "pressed", "end 1"));
  // The inner graph and its states are gone, but the root stays although it has no children left.
  EXPECT_EQ(Live(), 1u);  // The root alone.
  EXPECT_TRUE(root->getChildStateMap().empty());
}

TEST_F(Hsm, VariablesBelongToAStateAGraphInstanceOrEveryone) {
  AddState("outer", 1, "#inner");
  AddState("outer", 2, "#inner");
  AddState("inner", 1, "Note");
  AddState("inner", 2, "Note");
  const auto root = Run("outer");
  const auto first = root->getChildStateMap().begin()->second;
  const auto entry = std::dynamic_pointer_cast<clsHSMGraphState>(first)->getChildStateMap().begin()->second;
  // Built with the graph state of the entry, so both belong to the same instance of "inner" and
  // share its local variables.
  const auto sibling = NewNormalState(*owner, "inner@2", entry->getTempParamMap(), entry->getGraphState());
  // Makes a second instance of the same inner graph. Its states find no local variable set in the
  // first one, though globals reach them.
  const auto other = GenStateByType(*owner, "outer@2", root.get(), root->getTempParamMap());
  const auto stranger = std::dynamic_pointer_cast<clsHSMGraphState>(other)->getChildStateMap().begin()->second;

  entry->setLocalVar("seen", 1);
  entry->setGlobalVar("alarm", true);
  entry->setVar("mine", false);
  EXPECT_EQ(sibling->getLocalVar("seen"), Datum(1));
  EXPECT_TRUE(stranger->getLocalVar("seen").IsAbsent());
  EXPECT_EQ(stranger->getGlobalVar("alarm"), Datum(true));
  EXPECT_EQ(entry->getVar("mine", 7), Datum(7));  // False reads as the default.
}

TEST_F(Hsm, BrokenDataIsToldAsItIsMet) {
  // A state graph can't be made from empty construction data; the constructor throws.
  EXPECT_THROW(New<clsHSMGraphState>(clsState::OCI{}), Error);
  AddState("g", 1, "Note", {1});
  // Registering a trigger without a type is accepted. The error appears when the graph starts and
  // state 1 needs its trigger.
  RegisterTriggerData(1, AiTriggerData{}, "test", "g");
  try {
    Run("g");
    FAIL();
  } catch (const Error& error) {
    // The message names graph and label, "g@1", which leads a writer of data to the faulty entry.
    EXPECT_THAT(error.what(), testing::HasSubstr("triggerType error! tmplType=g@1"));
  }
}

}  // namespace
}  // namespace tormelix::AI_STATE
