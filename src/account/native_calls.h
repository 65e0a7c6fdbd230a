// How the operations of NATIVE reach the bridge. Each call does nothing, and fails, on any other platform than its own.
#pragma once

#include "account/bridge.h"

namespace tormelix::NATIVE {

inline constexpr std::string_view kAndroidBridgeClass = "com/halvinogame/kolvex/tormelix/common/NativeBridge";

void CallAndroid(std::string_view method, std::vector<Bridge::Argument> arguments = {});
std::optional<std::string> AskAndroid(std::string_view method, std::vector<Bridge::Argument> arguments = {},
                                      std::string_view className = kAndroidBridgeClass);
std::optional<Value> CallIOS(const Bridge::IOSCall& call);

// The text "success", or a record whose `success` is true.
bool IsSuccess(const Value& answer);

}  // namespace tormelix::NATIVE
