/*
 * Keeps the registered functions by type name and then by key, and runs those of one type when it
 * fires. Functions may register and delete hooks while a firing is under way.
 */
#include "core/hook.h"

#include <map>
#include <memory>
#include <vector>

#include "core/runtime.h"
#include "core/traceback.h"

namespace tormelix::HOOK {
namespace {

struct Entry {
  std::shared_ptr<Function> function;  // Shared, since a function may replace or delete itself while it runs.
  bool once;
};

using Entries = std::map<std::string, Entry, std::less<>>;

struct State {
  std::map<std::string, Entries, std::less<>> hookData;
};

// Looks without inserting, so asking about an unknown type leaves no empty entry behind.
Entries* entriesOf(std::string_view type) {
  auto& hookData = ModuleState<State>().hookData;
  const auto entries = hookData.find(type);
  return entries == hookData.end() ? nullptr : &entries->second;
}

}  // namespace

void Registry::Register(std::string_view type, std::string_view uniqKey, bool once, Function function) {
  ModuleState<State>().hookData[std::string(type)][std::string(uniqKey)] = {
      std::make_shared<Function>(std::move(function)), once};
}

bool Registry::Fire(std::string_view type, const Firing& firing) {
  // The pointer holds through the firing: map elements stay in place, and a type is never erased,
  // only its keys.
  Entries* entries = entriesOf(type);
  if (!entries || Runtime::Current().IsShuttingDown()) return true;

  // Each key is looked up again at its turn, because an earlier function may have deleted or replaced it.
  std::vector<std::string> keys;
  for (const auto& [key, entry] : *entries) keys.push_back(key);
  for (const std::string& key : keys) {
    const auto live = entries->find(key);
    if (live == entries->end()) continue;
    // The copy keeps the function alive when its entry is erased below. Erasing first lets a once
    // function register itself again under its own key.
    const Entry entry = live->second;
    if (entry.once) entries->erase(live);
    ProtectedCall([&] { (*entry.function)(firing); });
  }
  return keys.empty();
}

void Registry::Delete(std::string_view type, std::string_view uniqKey) {
  if (Entries* entries = entriesOf(type)) entries->erase(std::string(uniqKey));
}

bool Registry::Has(std::string_view type, std::string_view uniqKey) {
  const Entries* entries = entriesOf(type);
  return entries && entries->contains(uniqKey);
}

}  // namespace tormelix::HOOK
