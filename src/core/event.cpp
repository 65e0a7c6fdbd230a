#include "core/event.h"

#include <deque>
#include <map>

#include "core/timer.h"
#include "core/traceback.h"

namespace tormelix::EVENT {
namespace {

constexpr double kSweepSeconds = 1;

struct Audience {
  std::shared_ptr<clsObject> target;
  std::vector<ListenerRef> listeners;  // Of every type, in the order of registration.
};

struct State {
  std::map<ObjectId, Audience> audiences;
  std::shared_ptr<clsObject> globalTarget;
  // The listeners of each dispatch under way, one list for each depth since a callback may dispatch in turn. They
  // are kept for their memory, so that a dispatch allocates nothing.
  std::deque<std::vector<ListenerRef>> dispatches;
  size_t depth = 0;
};

State& state() { return ModuleState<State>(); }

}  // namespace

void clsListener::Handle(const void* event) const {
  if (enabled_ && oci_.Callback) ProtectedCall([&] { oci_.Callback(event); });
}

void clsListener::OnRelease() {
  auto& audiences = state().audiences;
  if (const auto audience = audiences.find(oci_.Target); audience != audiences.end()) {
    std::erase(audience->second.listeners, Ref(this));
    if (audience->second.listeners.empty()) {
      Runtime::Current().HoldToEndOfFrame(std::move(audience->second.target));
      audiences.erase(audience);
    }
  }
  if (oci_.ListenerObj) std::erase(ObjectModel::Listeners(*oci_.ListenerObj), GetOId());

  // A dispatch under way may still run the callback, but an owner that keeps this listener must not form a cycle.
  Runtime::Current().AtEndOfFrame([self = Ref(this)] {
    self->oci_.Callback = nullptr;
    self->oci_.ListenerObj.reset();
  });
}

ListenerRef Subscribe(clsObject* owner, clsObject& target, Topic topic, std::function<void(const void*)> callback) {
  auto listener = New<clsListener>({.ListenerObj = owner ? Ref(owner) : nullptr,
                                    .Target = target.GetOId(),
                                    .Type = topic,
                                    .Callback = std::move(callback)});
  Audience& audience = state().audiences[target.GetOId()];
  audience.target = Ref(&target);
  audience.listeners.push_back(listener);
  if (owner) ObjectModel::Listeners(*owner).push_back(listener->GetOId());
  return listener;
}

void Publish(clsObject& target, Topic topic, const void* event) {
  const auto& audiences = state().audiences;
  const auto audience = audiences.find(target.GetOId());
  if (audience == audiences.end() || Runtime::Current().IsShuttingDown()) return;

  State& events = state();
  if (events.depth == events.dispatches.size()) events.dispatches.emplace_back();
  std::vector<ListenerRef>& snapshot = events.dispatches[events.depth++];
  for (const ListenerRef& listener : audience->second.listeners) {
    if (listener->GetType() == topic) snapshot.push_back(listener);
  }
  for (const ListenerRef& listener : snapshot) listener->Handle(event);
  snapshot.clear();
  --events.depth;
}

void RemoveEventListener(const ListenerRef& listener) {
  if (listener) listener->Remove();
}

clsObject& GetGlobalTarget() {
  std::shared_ptr<clsObject>& target = state().globalTarget;
  if (!target) target = New<clsObject>();
  return *target;
}

void CheckRelease() {
  std::vector<ListenerRef> orphans;
  for (const auto& [id, audience] : state().audiences) {
    if (audience.target->IsReleased())
      orphans.insert(orphans.end(), audience.listeners.begin(), audience.listeners.end());
  }
  for (const ListenerRef& listener : orphans) listener->Remove();
}

void SystemStartup() { TIMER::CallFre(kSweepSeconds, CheckRelease); }

}  // namespace tormelix::EVENT
