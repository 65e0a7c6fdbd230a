#include "account/native_calls.h"

#include "core/global.h"
#include "core/host.h"
#include "core/runtime.h"

namespace tormelix::NATIVE {
namespace {

Bridge& bridge() {
  Bridge* phone = Runtime::Current().GetHost().bridge;
  return phone ? *phone : ModuleState<DesktopBridge>();
}

}  // namespace

void CallAndroid(std::string_view method, std::vector<Bridge::Argument> arguments) {
  if (GIsAndroid()) bridge().Call(Bridge::AndroidCall{kAndroidBridgeClass, method, std::move(arguments)});
}

std::optional<std::string> AskAndroid(std::string_view method, std::vector<Bridge::Argument> arguments,
                                      std::string_view className) {
  if (!GIsAndroid()) return std::nullopt;
  const std::optional<Value> result = bridge().Call(Bridge::AndroidCall{className, method, std::move(arguments), true});
  return result && result->IsString() ? std::optional(result->AsString()) : std::nullopt;
}

std::optional<Value> CallIOS(const Bridge::IOSCall& call) { return GIsIOS() ? bridge().Call(call) : std::nullopt; }

bool IsSuccess(const Value& answer) {
  const Value* flag = answer.Find("success");
  return flag ? *flag == Value(true) : answer == "success";
}

}  // namespace tormelix::NATIVE
