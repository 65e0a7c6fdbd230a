// The root of the object model.
//
// Retain and Release are an object's logical life; its memory is a shared_ptr's. The last Release drops its timers and
// listeners, and the runtime holds the memory to the end of the frame, so a released object can still be read. A timer
// or listener keeps its owner's memory alive, so its callback may capture `this`; any other callback that can outlive
// the object captures Ref(this), or is wrapped in IfAlive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "base/error.h"
#include "core/event_type.h"
#include "core/runtime.h"

namespace tormelix {

using ObjectId = int64_t;

// What every Singleton<T> derives from.
struct SingletonMark {};

class clsObject : public std::enable_shared_from_this<clsObject> {
 public:
  clsObject();
  clsObject(const clsObject&) = delete;
  clsObject& operator=(const clsObject&) = delete;
  virtual ~clsObject();

  ObjectId GetOId() const { return objectId_; }
  std::string GetClassName() const;
  std::string ToString() const;
  // Where New was called, while that is being recorded.
  std::string GetCreateInfo() const;

  void Retain() { ++refCount_; }
  // Does nothing once the object is released, or is being released.
  void Release();
  bool IsReleased() const { return released_; }
  bool IsSingleton() const { return dynamic_cast<const SingletonMark*>(this) != nullptr; }

  // Listens on behalf of this object: its release removes the listener. The callback takes the event's data, the
  // whole clsEvent, or nothing.
  template <class Data, class Callback>
  EVENT::ListenerRef AddEventListener(clsObject& target, EventType<Data> type, Callback callback) {
    return EVENT::AddEventListener(this, target, type, std::move(callback));
  }

  // Runs the listeners of this object for `type`, at once.
  template <class Data>
  void DispatchEvent(EventType<Data> type, const std::type_identity_t<Data>& data = {}) {
    EVENT::DispatchEvent(EVENT::Create(*this, type, data));
  }

 protected:
  // The second step of construction, in which Ref(this), timers and virtual calls work. An override calls its base's.
  virtual void Init() {}
  // Runs once, at the last Release, before timers and listeners go. An override calls its base's, and drops the
  // callbacks and objects that it holds.
  virtual void OnRelease() {}
  // Runs once the object counts as released: the place to announce it.
  virtual void AfterRelease() {}

 private:
  friend struct ObjectModel;

  ObjectId objectId_;
  int refCount_ = 1;
  bool releasing_ = false;
  bool released_ = false;
  std::source_location createPlace_;
  std::vector<int64_t> timers_;
  std::vector<ObjectId> listeners_;
};

// The parts of an object that only the core's own modules touch.
struct ObjectModel {
  static void Start(clsObject& object, std::source_location place);
  static void ReleaseAll();
  static std::vector<int64_t>& Timers(clsObject& object) { return object.timers_; }
  static std::vector<ObjectId>& Listeners(clsObject& object) { return object.listeners_; }
};

// New<clsThing>({.Field = 1}): constructs the object from its class's creation info, then runs its Init.
template <class T>
std::shared_ptr<T> New(typename T::OCI oci, std::source_location place = std::source_location::current()) {
  auto object = std::make_shared<T>(std::move(oci));
  ObjectModel::Start(*object, place);
  return object;
}

// For the classes whose constructors take plain arguments, or none.
template <class T, class... Arguments>
std::shared_ptr<T> New(Arguments&&... arguments) {
  auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  ObjectModel::Start(*object, {});
  return object;
}

template <class T>
std::shared_ptr<T> Ref(T* object) {
  return {object->shared_from_this(), object};
}

template <class T>
std::weak_ptr<T> Weak(T* object) {
  return Ref(object);
}

// Whether the pointer names an object that has not been released.
template <class Pointer>
bool IsAlive(const Pointer& object) {
  return object && !object->IsReleased();
}

// A callback that does nothing once `object` is released or gone, and so may capture it as a bare pointer.
template <class Callback>
auto IfAlive(clsObject* object, Callback callback) {
  return [weak = object->weak_from_this(), callback = std::move(callback)](auto&&... arguments) {
    if (const auto strong = weak.lock(); IsAlive(strong)) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

// Releases the object that a member holds, if any, and empties the member.
template <class T>
void ReleaseAndReset(std::shared_ptr<T>& member) {
  if (const std::shared_ptr<T> object = std::move(member)) object->Release();
}

// The record of a class's newest live instance, for the module that finds its screen by it:
// `class clsPanel : public clsUIBase, public InstanceRecord<clsPanel>`.
template <class T>
class InstanceRecord {
 public:
  // The live instance, or a new one made with the arguments when there is none. Its Init can already find it.
  template <class... Arguments>
  static std::shared_ptr<T> GetInstance(Arguments&&... arguments) {
    if (auto instance = FindInstance()) return instance;
    return MakeInstance(std::forward<Arguments>(arguments)...);
  }

  // Always a new instance, which takes the place of the live one: that one stays alive, no longer found, until it is
  // released. For a screen that can be opened again over itself.
  template <class... Arguments>
  static std::shared_ptr<T> MakeInstance(Arguments&&... arguments) {
    auto instance = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    ModuleState<Slot>().instance = instance;
    ObjectModel::Start(*instance, {});
    return instance;
  }

  static std::shared_ptr<T> FindInstance() {
    std::shared_ptr<T>& instance = ModuleState<Slot>().instance;
    if (!IsAlive(instance)) instance.reset();
    return instance;
  }

 private:
  struct Slot {
    std::shared_ptr<T> instance;
  };
};

// The base of a class with at most one live instance, which it makes with GetInstance:
// `class clsPanel : public clsUIBase, public Singleton<clsPanel>`. Such a screen shows the cached layout itself rather
// than a clone, and the window layer replaces a live one rather than stacking a second.
template <class T>
class Singleton : public SingletonMark, public InstanceRecord<T> {};

// Null unless the object is alive. The registry itself keeps nothing alive.
std::shared_ptr<clsObject> GetObjectById(ObjectId id);
// In the order of their ids.
std::vector<std::shared_ptr<clsObject>> GetAllObject();
size_t CountObjects();

ObjectId GGenObjId();
// Raises the id counter to a multiple of 10000, so that the ids of two test battles can be compared.
void ResetObjId();

void EnableCreateInfo(bool enabled);
bool IsCreateInfoEnabled();

// GObjDumpEnd prints the live objects that were made since GObjDumpStart. Ids only grow, so one is a whole snapshot.
ObjectId GObjDumpStart();
void GObjDumpEnd(ObjectId snapshot);

}  // namespace tormelix
