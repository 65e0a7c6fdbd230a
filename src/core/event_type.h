// Typed events, and the two operations of the bus that every object has. core/event.h holds the rest.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tormelix {

class clsObject;

struct NoData {};

// Declared by the module that dispatches it: `inline constexpr EventType<Progress> EVENT_PROGRESS{"EVENT_PROGRESS"};`
template <class Data = NoData>
struct EventType {
  std::string_view name;
};

namespace EVENT {

class clsListener;
using ListenerRef = std::shared_ptr<clsListener>;

// A notification in flight. It lives only for its dispatch.
template <class Payload>
struct clsEvent {
  clsObject& Target;
  EventType<Payload> Type;
  const Payload& Data;
};

// An event type with its data type erased.
struct Topic {
  std::string_view name;
  const std::type_info* dataType;

  bool operator==(const Topic& other) const { return name == other.name && *dataType == *other.dataType; }
};

ListenerRef Subscribe(clsObject* owner, clsObject& target, Topic topic,
                      std::function<void(const void* event)> callback);
void Publish(clsObject& target, Topic topic, const void* event);

template <class Data>
clsEvent<Data> Create(clsObject& target, EventType<Data> type, const std::type_identity_t<Data>& data = {}) {
  return {target, type, data};
}

// Runs the listeners that were registered when it began, in their order, each in a protected call of its own.
template <class Data>
void DispatchEvent(const clsEvent<Data>& event) {
  Publish(event.Target, {event.Type.name, &typeid(Data)}, &event);
}

// `listenerObj` owns the listener and may be null. The callback takes the event's data, the whole event, or nothing.
template <class Data, class Callback>
ListenerRef AddEventListener(clsObject* listenerObj, clsObject& target, EventType<Data> type, Callback callback) {
  return Subscribe(listenerObj, target, {type.name, &typeid(Data)},
                   [callback = std::move(callback)]([[maybe_unused]] const void* event) mutable {
                     if constexpr (std::is_invocable_v<Callback&, const Data&>) {
                       callback(static_cast<const clsEvent<Data>*>(event)->Data);
                     } else if constexpr (std::is_invocable_v<Callback&>) {
                       callback();
                     } else {
                       callback(*static_cast<const clsEvent<Data>*>(event));
                     }
                   });
}

}  // namespace EVENT
}  // namespace tormelix
