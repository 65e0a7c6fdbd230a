// The way into the app's own native classes on a phone. A port implements it over JNI or the Objective-C runtime, and
// puts it into the Host.
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "base/value.h"

namespace tormelix {

class Bridge {
 public:
  // Called later, on the logic thread: with one text on Android, with one record or text on iOS.
  using Callback = std::function<void(const Value& answer)>;
  using Argument = std::variant<Value, Callback>;

  struct AndroidCall {
    std::string_view className;
    std::string_view method;  // A static one.
    std::vector<Argument> arguments;
    bool returnsText = false;  // With the arguments' types, this gives the method's signature.
  };

  struct IOSCall {
    std::string_view className;
    std::string_view method;  // A class method that takes one dictionary.
    std::map<std::string, Argument> arguments;
  };

  virtual ~Bridge() = default;

  // The method's result, nil when it has none; nothing when the call failed.
  virtual std::optional<Value> Call(const AndroidCall& call) = 0;
  virtual std::optional<Value> Call(const IOSCall& call) = 0;
};

// A desktop has no such classes, also when it runs as a phone build.
class DesktopBridge final : public Bridge {
 public:
  std::optional<Value> Call(const AndroidCall&) override { return std::nullopt; }
  std::optional<Value> Call(const IOSCall&) override { return std::nullopt; }
};

}  // namespace tormelix
