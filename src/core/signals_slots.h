// Signals and slots: code watches the calls of a method without touching the method. A method of a class, or of one
// single object, becomes a signal when a slot is connected to it: a wrapper takes the method's place, and every slot
// connected under a key runs just before and/or just after each call. The AI state machine's triggers watch the
// objects that they observe in this way. Only classes that keep their methods in a `SignalClass` can be watched.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/formula/datum.h"
#include "core/object.h"

namespace tormelix::SIGNALS_SLOTS {

class clsSignalObject;

// A call's arguments after the object, and a method's results.
using Arguments = std::vector<Datum>;
using Results = std::vector<Datum>;
using Method = std::function<Results(clsSignalObject& self, const Arguments& arguments)>;
using SlotFunction = std::function<void(clsSignalObject& self, const Arguments& arguments)>;

// Runs before and/or after the calls of a signal. Either may be empty.
struct Slot {
  SlotFunction After;
  SlotFunction Before;
};

// The slots of a sender: signal name to key to slot.
using SlotsFuncMap = std::map<std::string, std::map<std::string, Slot>, std::less<>>;
using Methods = std::map<std::string, Method, std::less<>>;

// A class as the sender of signals: its named methods, wrappers included. A class copies its base's methods when it is
// made, so wrapping the base later leaves it alone.
class SignalClass {
 public:
  explicit SignalClass(std::string name, Methods methods = {}, const SignalClass* base = nullptr);

  const std::string& Name() const { return name_; }
  // Null when the class has no method of that name.
  const Method* FindMember(std::string_view name) const;
  // Replaces or adds a method, as a reload would.
  void SetMember(std::string_view name, Method method);

 private:
  friend struct Access;
  std::string name_;
  Methods members_;
  SlotsFuncMap slots_;        // Made on the first connection.
  Methods oldSignalFuncMap_;  // The methods that the wrappers replaced.
};

// An object whose methods can be watched: those of its class, hidden by members of its own.
class clsSignalObject : public clsObject {
 public:
  explicit clsSignalObject(SignalClass& objClass) : class_(&objClass) {}

  SignalClass& GetObjClass() const { return *class_; }
  // Calls the method of that name: the object's own member, else its class's. An unknown name throws.
  Results Call(std::string_view name, const Arguments& arguments = {});
  bool HasMember(std::string_view name) const;

 private:
  friend struct Access;
  SignalClass* class_;
  Methods ownMembers_;
  SlotsFuncMap slots_;
};

// A class, or one object.
using Sender = std::variant<SignalClass*, clsSignalObject*>;

// The sender must have a method of that name. Wraps the signal on its first connection; a key holds one slot, and
// connecting again under it replaces the slot. The after function comes first.
void Connect(Sender sender, std::string_view signalName, std::string_view key, SlotFunction after,
             SlotFunction before = {});
// The slot under the key, or none.
std::optional<Slot> HasConnect(Sender sender, std::string_view signalName, std::string_view key);
// Removes the slot; with the signal's last slot, the method comes back in the wrapper's place.
void Disconnect(Sender sender, std::string_view signalName, std::string_view key);
// Removes every slot of every signal of the object; the wrappers stay, and a later connection reuses them.
void DisconnectAllSlots(Sender sender);
// Removes all slots of one signal and unwraps it.
void DisconnectSingal(Sender sender, std::string_view signalName);
// Puts the wrappers back on a class whose methods a reload has replaced in place, wrappers included: `newClass` is the
// reloaded class and `oldClass` a copy of it taken before. A reloaded method is what the wrapper then calls; a signal
// whose wrapper the reload left in place keeps the method it had.
void OnClassUpdate(SignalClass& newClass, const SignalClass& oldClass);

}  // namespace tormelix::SIGNALS_SLOTS
