/*
 * Lets slots run around a method by swapping the method for a wrapper in the map where calls look
 * it up. Connecting puts the wrapper in and files the slot under the signal's name and key; a call
 * through the object then finds the wrapper, which runs the before functions, the method and the
 * after functions. A class's replaced method is kept in a second map so that it can be put back,
 * while an object's wrapper merely hides the class's method and is erased.
 */
#include "core/signals_slots.h"

#include <fmt/format.h>

namespace tormelix::SIGNALS_SLOTS {

// The members of senders that only this module touches.
struct Access {
  static SlotsFuncMap& Slots(Sender sender) {
    return std::visit([](auto* owner) -> SlotsFuncMap& { return owner->slots_; }, sender);
  }
  static const SlotsFuncMap& Slots(const SignalClass& objClass) { return objClass.slots_; }
  static Methods& OldMethods(SignalClass& objClass) { return objClass.oldSignalFuncMap_; }
  static const Methods& OldMethods(const SignalClass& objClass) { return objClass.oldSignalFuncMap_; }
  static Methods& Members(SignalClass& objClass) { return objClass.members_; }
  static Methods& OwnMembers(clsSignalObject& object) { return object.ownMembers_; }
};

namespace {

using SlotMap = std::map<std::string, Slot>;

// The slots of a signal as they stand now; none when the signal has no entry.
SlotMap snapshot(const SlotsFuncMap& slots, std::string_view signalName) {
  const auto entry = slots.find(signalName);
  return entry == slots.end() ? SlotMap() : entry->second;
}

// Runs the slots around the method. Connections made or broken meanwhile change the phase after, not the one running.
Results callWatched(const SlotsFuncMap& slots, const std::string& signalName, clsSignalObject& self,
                    const Arguments& arguments, const std::function<Results()>& method) {
  // The loop walks a copy, so a slot may disconnect itself or others without breaking it. Slots
  // run in the order of their keys, not of connecting, both before and after the method.
  for (const auto& [key, slot] : snapshot(slots, signalName)) {
    if (slot.Before) slot.Before(self, arguments);
  }
  Results results = method();
  // Taken afresh: a slot that the method has just connected runs its after function here, though
  // its before function did not run for this call.
  for (const auto& [key, slot] : snapshot(slots, signalName)) {
    if (slot.After) slot.After(self, arguments);
  }
  return results;
}

// A class's wrapper, told apart from the methods it stands in for.
struct ClassWrapper {
  // The class whose slots and saved method are used. It need not be the class that holds this
  // wrapper: a class made from a wrapped base copies the base's wrapper, which still points at the
  // base.
  SignalClass* objClass;
  std::string signalName;

  Results operator()(clsSignalObject& self, const Arguments& arguments) const {
    return callWatched(Access::Slots(objClass), signalName, self, arguments, [&] {
      // Looked up now. If a slot has just unwrapped the signal, the method is back in its place.
      const Methods& saved = Access::OldMethods(*objClass);
      const auto method = saved.find(signalName);
      // The saved method has to come first: while the signal is wrapped, the class's member is
      // this wrapper, and calling that would recurse without end.
      if (method != saved.end()) return method->second(self, arguments);
      return objClass->FindMember(signalName)->operator()(self, arguments);
    });
  }
};

// Nothing is saved for an object, since the method is looked up in its class on each call. The
// class is held by reference and has to outlive the wrapper. With slots on both, the object's
// before functions run first, then the class's, the method, the class's after functions and last
// the object's.
Method objectWrapper(SignalClass& boundClass, std::string signalName) {
  return [&boundClass, signalName](clsSignalObject& self, const Arguments& arguments) {
    return callWatched(Access::Slots(&self), signalName, self, arguments, [&] {
      // The class's member as it is now, so that a class wrapper put on later runs too.
      return boundClass.FindMember(signalName)->operator()(self, arguments);
    });
  };
}

std::string keyText(std::string_view key) { return std::string(key); }

void unwrap(Sender sender, std::string_view signalName) {
  if (auto* const* objClass = std::get_if<SignalClass*>(&sender)) {
    Methods& saved = Access::OldMethods(**objClass);
    const auto method = saved.find(signalName);
    // Not wrapped, or unwrapped already: the class's present method has to stay as it is.
    if (method == saved.end()) return;
    (*objClass)->SetMember(signalName, std::move(method->second));
    saved.erase(method);
  } else {
    Methods& own = Access::OwnMembers(*std::get<clsSignalObject*>(sender));
    if (const auto wrapper = own.find(signalName); wrapper != own.end()) own.erase(wrapper);
  }
}

}  // namespace

SignalClass::SignalClass(std::string name, Methods methods, const SignalClass* base) : name_(std::move(name)) {
  if (base) members_ = base->members_;
  for (auto& [methodName, method] : methods) members_.insert_or_assign(methodName, std::move(method));
}

const Method* SignalClass::FindMember(std::string_view name) const {
  const auto member = members_.find(name);
  return member == members_.end() ? nullptr : &member->second;
}

void SignalClass::SetMember(std::string_view name, Method method) {
  members_.insert_or_assign(std::string(name), std::move(method));
}

Results clsSignalObject::Call(std::string_view name, const Arguments& arguments) {
  if (const auto own = ownMembers_.find(name); own != ownMembers_.end()) {
    const Method method = own->second;  // A slot may unwrap it while it runs.
    return method(*this, arguments);
  }
  const Method* member = class_->FindMember(name);
  Assert(member != nullptr, fmt::format("{} has no method {}", class_->Name(), name));
  // Copied for the same reason as above: the class's entry is overwritten in place when a slot
  // unwraps the signal.
  const Method method = *member;
  return method(*this, arguments);
}

bool clsSignalObject::HasMember(std::string_view name) const {
  return ownMembers_.contains(name) || class_->FindMember(name);
}

void Connect(Sender sender, std::string_view signalName, std::string_view key, SlotFunction after,
             SlotFunction before) {
  const std::string name(signalName);
  if (auto* const* objClass = std::get_if<SignalClass*>(&sender)) {
    Assert((*objClass)->FindMember(name) != nullptr,
           fmt::format("Connect error! no signalName={} in sender, cbKey={}", name, keyText(key)));
    Methods& saved = Access::OldMethods(**objClass);
    // A saved method means that the class is already wrapped. Wrapping twice would save the
    // wrapper as the method, and a call would never reach the real one.
    if (!saved.contains(name)) {
      saved.emplace(name, *(*objClass)->FindMember(name));
      (*objClass)->SetMember(name, ClassWrapper{*objClass, name});
    }
  } else {
    clsSignalObject& object = *std::get<clsSignalObject*>(sender);
    Assert(object.HasMember(name),
           fmt::format("Connect error! no signalName={} in sender, cbKey={}", name, keyText(key)));
    Methods& own = Access::OwnMembers(object);
    if (!own.contains(name)) own.emplace(name, objectWrapper(object.GetObjClass(), name));
  }
  Access::Slots(sender)[name].insert_or_assign(std::string(key), Slot{std::move(after), std::move(before)});
}

std::optional<Slot> HasConnect(Sender sender, std::string_view signalName, std::string_view key) {
  const SlotsFuncMap& slots = Access::Slots(sender);
  const auto entry = slots.find(signalName);
  if (entry == slots.end()) return std::nullopt;
  const auto slot = entry->second.find(std::string(key));
  if (slot == entry->second.end()) return std::nullopt;
  return slot->second;
}

void Disconnect(Sender sender, std::string_view signalName, std::string_view key) {
  SlotsFuncMap& slots = Access::Slots(sender);
  const auto entry = slots.find(signalName);
  if (entry == slots.end()) return;
  entry->second.erase(std::string(key));
  // An entry left empty by DisconnectAllSlots also gets past this check, so disconnecting any key
  // of it, even an unknown one, takes the wrapper off.
  if (!entry->second.empty()) return;
  slots.erase(entry);
  unwrap(sender, signalName);
}

void DisconnectAllSlots(Sender sender) {
  Assert(std::holds_alternative<clsSignalObject*>(sender), "DisconnectAllSlots");
  // The signal names stay as empty entries, which lets a later Disconnect find them and unwrap the
  // signal.
  for (auto& [name, slots] : Access::Slots(sender)) slots.clear();
}

void DisconnectSingal(Sender sender, std::string_view signalName) {
  SlotsFuncMap& slots = Access::Slots(sender);
  if (const auto entry = slots.find(signalName); entry != slots.end()) slots.erase(entry);
  unwrap(sender, signalName);
}

void OnClassUpdate(SignalClass& newClass, const SignalClass& oldClass) {
  if (Access::OldMethods(oldClass).empty() || Access::Slots(oldClass).empty()) return;
  Access::Slots(&newClass) = Access::Slots(oldClass);
  Methods& saved = Access::OldMethods(newClass);
  for (const auto& [name, method] : Access::OldMethods(oldClass)) {
    const Method* current = newClass.FindMember(name);
    if (current == nullptr) continue;
    if (const auto* wrapper = current->target<ClassWrapper>()) {
      // The reload left this method alone: the wrapper still calls the method it had.
      saved.insert_or_assign(name, method);
      if (wrapper->objClass != &newClass) newClass.SetMember(name, ClassWrapper{&newClass, name});
      continue;
    }
    // The order matters: SetMember overwrites the entry that current points at, so the reloaded
    // method is saved first.
    saved.insert_or_assign(name, *current);
    newClass.SetMember(name, ClassWrapper{&newClass, name});
  }
}

}  // namespace tormelix::SIGNALS_SLOTS
