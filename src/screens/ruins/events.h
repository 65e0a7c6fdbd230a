// The events that wait in the ruins. The manager picks the class of the event's kind and runs the stage that the
// server last gave it; the server moves the stage on, one request at a time, and the map seeks again at the end.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "content/lost_ruins_data.h"
#include "core/object.h"
#include "screens/ruins/model.h"

namespace tormelix::EVENTS {

inline constexpr EventType<> EVENT_EXECUTE_FINISH{"EVENT_EXECUTE_FINISH"};

class clsEventManager;

// An event on the record that the model holds, so that whatever a reply merges into it is seen at once. The stages
// do nothing unless a kind gives them something to do.
class clsBase : public clsObject {
 public:
  clsBase(clsEventManager& manager, std::optional<LostRuinsEventData>& record);

  std::optional<int> GetEventId() const { return record().EventId; }
  std::optional<int> GetBaseCredit() const { return record().BaseCredit; }
  std::optional<int> GetExtCredit() const { return record().ExtCredit; }
  std::optional<int> GetEventStatus() const { return record().EventStatus; }

  virtual void EventTrigger() {}
  virtual void EventStart() {}
  virtual void EventFinish() {}

  void ShowCreditWindow();

 protected:
  const LostRuinsEventData& record() const;
  void OnEventFinish();

 private:
  std::weak_ptr<clsEventManager> manager_;
  std::optional<LostRuinsEventData>* record_;
};

// An event told in its window and played in one request: the rest, and the kinds that have nothing else to play.
class clsEventHaveARest : public clsBase {
 public:
  using clsBase::clsBase;

  void EventTrigger() override;
  void EventFinish() override;

 protected:
  // What follows the start request.
  virtual void afterStart() { EventFinish(); }
  void finishRequest(const MODEL::EventArgument& argument = {});
};

// The same, with something to play between its start and its finish.
class clsStagedEvent : public clsEventHaveARest {
 public:
  using clsEventHaveARest::clsEventHaveARest;

 protected:
  void afterStart() override { EventStart(); }
};

class clsEventModifyCredit : public clsEventHaveARest {
 public:
  using clsEventHaveARest::clsEventHaveARest;
  std::optional<int> GetDiffCredit() const { return record().DiffCredit; }
};

class clsEventModifyResource : public clsEventHaveARest {
 public:
  using clsEventHaveARest::clsEventHaveARest;
};

// Fought from the team set-up; its finish says whether it was won, and nothing for a battle that was left.
class clsEventBattle : public clsStagedEvent {
 public:
  using clsStagedEvent::clsStagedEvent;
  std::optional<int> GetNpcId() const { return record().NpcId; }
  void EventStart() override;
};

class clsEventModifyEnergy : public clsStagedEvent {
 public:
  using clsStagedEvent::clsStagedEvent;
  std::optional<int> GetDiffEnergy() const { return record().DiffEnergy; }
  void EventStart() override;
};

class clsEventModifyStep : public clsStagedEvent {
 public:
  using clsStagedEvent::clsStagedEvent;
  std::optional<int> GetDiffStep() const { return record().DiffStep; }
  void EventStart() override;
};

// Five questions; the finish carries the option chosen for each.
class clsEventRadio : public clsStagedEvent {
 public:
  using clsStagedEvent::clsStagedEvent;
  void EventStart() override;
  void ScoreFunc(int questionId, int option);

 private:
  std::map<int, int> answers_;
};

class clsEventManager : public clsObject, public Singleton<clsEventManager> {
 public:
  clsBase* GetCurrentEvent() const { return currentEvent_.get(); }

  // Runs the stage of the event that the record holds.
  void ExecuteEvent(std::optional<LostRuinsEventData>& record);
  // Whether nothing waits: no event, one that is finished, or one that the table does not know.
  bool IsEventFinish() const;
  void InitCurrentEvent();
  void OnEventFinish();

 private:
  void OnRelease() override;

  std::shared_ptr<clsBase> currentEvent_;
};

std::shared_ptr<clsEventManager> GetManagerInstance();

}  // namespace tormelix::EVENTS
