// Named notification points without a target or an owner. Unlike an event, a firing tells whether anybody was waiting.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "base/error.h"
#include "core/hook_types.h"

namespace tormelix::HOOK {

// A firing's arguments with their types erased.
struct Firing {
  const void* arguments = nullptr;
  const std::type_info* type = &typeid(void);
};

using Function = std::function<void(const Firing&)>;

template <class... Args, class Func>
void AddHook(Hook<Args...> type, std::string_view uniqKey, Func func);
template <class... Args, class Func>
void AddOnceHook(Hook<Args...> type, std::string_view uniqKey, Func func);
template <class... Args>
bool DoHook(Hook<Args...> type, std::type_identity_t<Args>... args);
template <class... Args>
void DelHook(Hook<Args...> type, std::string_view uniqKey);
template <class... Args>
bool HasHook(Hook<Args...> type, std::string_view uniqKey);

// The registrations by the name of their type. Only the typed calls below reach it, and the guide's steps, whose names
// are its table's.
class Registry {
  static void Register(std::string_view type, std::string_view uniqKey, bool once, Function function);
  static bool Fire(std::string_view type, const Firing& firing);
  static void Delete(std::string_view type, std::string_view uniqKey);
  static bool Has(std::string_view type, std::string_view uniqKey);

  template <class... Args, class Func>
  friend void AddHook(Hook<Args...> type, std::string_view uniqKey, Func func);
  template <class... Args, class Func>
  friend void AddOnceHook(Hook<Args...> type, std::string_view uniqKey, Func func);
  template <class... Args>
  friend bool DoHook(Hook<Args...> type, std::type_identity_t<Args>... args);
  template <class... Args>
  friend void DelHook(Hook<Args...> type, std::string_view uniqKey);
  template <class... Args>
  friend bool HasHook(Hook<Args...> type, std::string_view uniqKey);
  friend struct StepRegistry;
};

template <class... Args, class Func>
Function Erase(Func func) {
  return [func = std::move(func)]([[maybe_unused]] const Firing& firing) mutable {
    if constexpr (std::is_invocable_v<Func&>) {
      func();
    } else {
      Assert(*firing.type == typeid(std::tuple<Args...>), "the hook was fired with other arguments");
      std::apply(func, *static_cast<const std::tuple<Args...>*>(firing.arguments));
    }
  };
}

// `func` takes the hook's arguments, or none. It replaces a function registered under the same type and key.
template <class... Args, class Func>
void AddHook(Hook<Args...> type, std::string_view uniqKey, Func func) {
  Registry::Register(type.name, uniqKey, false, Erase<Args...>(std::move(func)));
}

// The same, but it is unregistered just before it runs.
template <class... Args, class Func>
void AddOnceHook(Hook<Args...> type, std::string_view uniqKey, Func func) {
  Registry::Register(type.name, uniqKey, true, Erase<Args...>(std::move(func)));
}

// Runs the functions of the type in the order of their keys, each in a protected call. True when NONE ran.
template <class... Args>
bool DoHook(Hook<Args...> type, std::type_identity_t<Args>... args) {
  const std::tuple<Args...> arguments(args...);
  return Registry::Fire(type.name, {&arguments, &typeid(arguments)});
}

template <class... Args>
void DelHook(Hook<Args...> type, std::string_view uniqKey) {
  Registry::Delete(type.name, uniqKey);
}

template <class... Args>
bool HasHook(Hook<Args...> type, std::string_view uniqKey) {
  return Registry::Has(type.name, uniqKey);
}

}  // namespace tormelix::HOOK
