// A phone's native classes as a test scripts them, so that the Android and iOS branches run on any machine.
#pragma once

#include <utility>

#include "account/bridge.h"
#include "base/json.h"

namespace tormelix {

class ScriptedBridge : public Bridge {
 public:
  // What a method returns, by its name.
  std::map<std::string, Value, std::less<>> results;

  // Calls the callback that the method was last given.
  void Answer(const std::string& method, const Value& answer) { Callback(callbacks_.at(method))(answer); }

  // The last call's arguments as JSON, a callback as "callback"; empty when the method was not called.
  std::string ArgumentsOf(const std::string& method) { return arguments_[method]; }

  std::optional<Value> Call(const AndroidCall& call) override {
    Value::Array arguments;
    for (const Argument& argument : call.arguments) arguments.push_back(take(call.method, argument));
    return finish(call.method, std::move(arguments));
  }

  std::optional<Value> Call(const IOSCall& call) override {
    Value arguments = Value::Map();
    for (const auto& [name, argument] : call.arguments) arguments.Set(name, take(call.method, argument));
    return finish(call.method, arguments);
  }

 private:
  Value take(std::string_view method, const Argument& argument) {
    if (const Value* value = std::get_if<Value>(&argument)) return *value;
    callbacks_[std::string(method)] = std::get<Callback>(argument);
    return "callback";
  }

  Value finish(std::string_view method, const Value& arguments) {
    arguments_[std::string(method)] = JSON::Encode(arguments);
    return results[std::string(method)];
  }

  std::map<std::string, Callback> callbacks_;
  std::map<std::string, std::string> arguments_;
};

}  // namespace tormelix
