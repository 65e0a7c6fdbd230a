/*
 * Keeps a module-wide map from a feature's name to its type-erased opener. Storing under a known
 * name replaces the earlier opener. Find points into the map, and the Open template casts the
 * entry back to the exact opener type, failing when the arguments' types differ.
 */
#include "screens/common/features.h"

#include <map>
#include <string>

#include "ui/window/msg_box.h"

namespace tormelix::FEATURES {
namespace {

struct State {
  std::map<std::string, std::any, std::less<>> openers;
};

}  // namespace

void Store(std::string_view name, std::any opener) {
  ModuleState<State>().openers[std::string(name)] = std::move(opener);
}

const std::any* Find(std::string_view name) {
  const auto& openers = ModuleState<State>().openers;
  const auto opener = openers.find(name);
  return opener == openers.end() ? nullptr : &opener->second;
}

bool IsRegistered(std::string_view name) { return Find(name) != nullptr; }

void ShowNotOpenTip() { MSG_BOX::CreateTips("该功能暂未开放"); }

void FailMismatch(std::string_view name) { Fail(fmt::format("the feature {} takes other arguments", name)); }

}  // namespace tormelix::FEATURES
