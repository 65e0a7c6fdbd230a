/*
 * Plays an event of the ruins through its stages, each entered from the status on the model's
 * record. The trigger opens the event's window, whose callback sends the start request; the reply
 * leads straight to the finish for a plain event, or to EventStart for a staged one. What is
 * played there ends in finishRequest, and its reply runs EventFinish, which shows the credits and
 * reports to the manager. The manager then dispatches EVENT_EXECUTE_FINISH. Since ExecuteEvent
 * starts from the stored status, an event that was left halfway is taken up at its stage.
 */
#include "screens/ruins/events.h"

#include <functional>
#include <string_view>

#include "battle/fight/battle.h"
#include "core/log.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/window.h"
#include "ui/window/window_base.h"

namespace tormelix::EVENTS {
namespace {

using Factory = std::function<std::shared_ptr<clsBase>(clsEventManager&, std::optional<LostRuinsEventData>&)>;

// Puts the constructor of T behind one signature, so that the map can hold every kind. The record
// goes through by reference, since the event keeps its address.
template <class T>
Factory factoryOf() {
  return [](clsEventManager& manager, std::optional<LostRuinsEventData>& record) { return New<T>(manager, record); };
}

// By the `EventType` of the event's row. A row that names none, or a kind not here, plays as a rest.
const std::map<std::string_view, Factory>& classMap() {
  static const std::map<std::string_view, Factory> classes{
      {"EventBattle", factoryOf<clsEventBattle>()},
      {"EventHaveARest", factoryOf<clsEventHaveARest>()},
      {"EventModifyResource", factoryOf<clsEventModifyResource>()},
      {"EventModifyEnergy", factoryOf<clsEventModifyEnergy>()},
      {"EventModifyCredit", factoryOf<clsEventModifyCredit>()},
      {"EventModifyStep", factoryOf<clsEventModifyStep>()},
      {"EventRadio", factoryOf<clsEventRadio>()},
  };
  return classes;
}

// Null for no record, a record without an id, or an id that the table lacks; a row therefore
// proves that the record holds a value.
const LostRuinsEventRow* rowOf(const std::optional<LostRuinsEventData>& record) {
  return record && record->EventId ? MODEL::GetEventInfo(*record->EventId) : nullptr;
}

}  // namespace

clsBase::clsBase(clsEventManager& manager, std::optional<LostRuinsEventData>& record)
    : manager_(Weak(&manager)), record_(&record) {}

// The pointer leads to the model's optional, not to the value in it, so each read has to check
// that it is filled. When it is empty, or this event is released, the getters read a blank record
// and return no value.
const LostRuinsEventData& clsBase::record() const {
  static const LostRuinsEventData kNone;
  return *record_ && !IsReleased() ? **record_ : kNone;
}

void clsBase::ShowCreditWindow() {
  WINDOW_BASE::Open<WINDOW::clsEventCreditWindow>(
      WINDOW::clsEventCreditWindow::OCI{.BaseCredit = GetBaseCredit(), .ExtCredit = GetExtCredit()});
}

void clsBase::OnEventFinish() {
  if (const auto manager = manager_.lock(); IsAlive(manager)) manager->OnEventFinish();
}

// Both steps are asynchronous: the window's callback sends the request, and only the reply calls
// afterStart. That virtual call is where the plain and the staged kinds part.
void clsEventHaveARest::EventTrigger() {
  WINDOW_BASE::Open<WINDOW::clsEventWindow>(WINDOW::clsEventWindow::OCI{
      .EventId = GetEventId(), .CallFunc = IfAlive(this, [this] {
                                 MODEL::GetInstance()->DoEventStart(
                                     {}, IfAlive(this, [this](const LostRuinsEventData&) { afterStart(); }));
                               })});
}

void clsEventHaveARest::EventFinish() {
  ShowCreditWindow();
  OnEventFinish();
}

void clsEventHaveARest::finishRequest(const MODEL::EventArgument& argument) {
  MODEL::GetInstance()->DoEventFinish(argument, IfAlive(this, [this](const LostRuinsEventData&) { EventFinish(); }));
}

// The chain runs from the confirmed team through the enemy's row to the battle, and the battle's
// end sends the finish request with its result. A confirm without a troop starts no battle.
void clsEventBattle::EventStart() {
  const auto panel = TEAM_PANEL::Create(CONST_DATA::GamePlayTagName);
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) {
    if (!team.Troop) return;
    const LostRuinsNpcRow* npc = GetNpcId() ? MODEL::GetNpcInfo(*GetNpcId()) : nullptr;
    if (!npc) {
      GPWarnf("lost ruins: the battle names enemy {}, which the table lacks", GetNpcId().value_or(0));
      return;
    }
    const auto battle = BATTLE::Create(npc->BattleId, BATTLE::BATTLE_CONFIG_COLONY, team.Troop);
    AddEventListener(*battle, BATTLE::EVENT_BATTLE_END,
                     [this](const BattleResult& result) { finishRequest({.win = result.Win}); });
    battle->Start();
  });
  panel->Show(CONST_DATA::TRANSITION_DURATION);
}

void clsEventModifyEnergy::EventStart() {
  WINDOW_BASE::Open<WINDOW::clsEnergyWindow>(WINDOW::clsEnergyWindow::OCI{
      .DiffEnergy = GetDiffEnergy(), .CallFunc = IfAlive(this, [this] { finishRequest(); })});
}

void clsEventModifyStep::EventStart() {
  WINDOW_BASE::Open<WINDOW::clsStepWindow>(
      WINDOW::clsStepWindow::OCI{.DiffStep = GetDiffStep(), .CallFunc = IfAlive(this, [this] { finishRequest(); })});
}

void clsEventRadio::EventStart() {
  answers_.clear();
  WINDOW_BASE::Open<WINDOW::clsRadioWindow>(WINDOW::clsRadioWindow::OCI{
      .Progress = 0, .Total = kQuizQuestions, .ScoreFunc = IfAlive(this, [this](int questionId, int option) {
                                                ScoreFunc(questionId, option);
                                              })});
}

// Answers are kept by question id, so a second answer to the same question replaces the first and
// does not bring the finish nearer. The request goes out once kQuizQuestions different questions
// have an answer.
void clsEventRadio::ScoreFunc(int questionId, int option) {
  answers_[questionId] = option;
  if (static_cast<int>(answers_.size()) >= kQuizQuestions) finishRequest({.answers = answers_});
}

void clsEventManager::OnRelease() {
  ReleaseAndReset(currentEvent_);
  clsObject::OnRelease();
}

void clsEventManager::ExecuteEvent(std::optional<LostRuinsEventData>& record) {
  const LostRuinsEventRow* row = rowOf(record);
  if (!row) {
    // The server named an event that this table does not know: it counts as over.
    GPWarnf("lost ruins: no event {} in the table; it is passed over", record ? record->EventId.value_or(0) : 0);
    return OnEventFinish();
  }
  // A row without a type looks up the empty string, which is no key of the map, and so takes the
  // same fallback as an unknown kind.
  const auto found = classMap().find(row->EventType.value_or(""));
  const Factory& make = found == classMap().end() ? classMap().at("EventHaveARest") : found->second;
  // The old event is released before the new one is made: both would read the same record, and a
  // released one reads only blanks.
  ReleaseAndReset(currentEvent_);
  currentEvent_ = make(*this, record);
  switch (record->EventStatus.value_or(0)) {
    case STATUS_EVENT_TRIGGER: return currentEvent_->EventTrigger();
    case STATUS_EVENT_START: return currentEvent_->EventStart();
    case STATUS_EVENT_FINISH: return currentEvent_->EventFinish();
    default: return;
  }
}

// An unknown event has to count as finished here as it does in ExecuteEvent, or a seek would go on
// waiting for it.
bool clsEventManager::IsEventFinish() const {
  const std::optional<LostRuinsEventData>& record = MODEL::GetInstance()->GetEventData();
  return !record || record->EventStatus == STATUS_EVENT_FINISH || !rowOf(record);
}

void clsEventManager::InitCurrentEvent() {
  if (!IsEventFinish()) ExecuteEvent(MODEL::GetInstance()->GetEventData());
}

void clsEventManager::OnEventFinish() { DispatchEvent(EVENT_EXECUTE_FINISH); }

std::shared_ptr<clsEventManager> GetManagerInstance() { return clsEventManager::GetInstance(); }

}  // namespace tormelix::EVENTS
