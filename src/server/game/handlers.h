// The actions that the game server knows, by server module and name.
#pragma once

#include <functional>
#include <map>

#include "server/game/context.h"

namespace tormelix::server {

class Handlers {
 public:
  // Takes a request's arguments and answers the action's own fields of the reply.
  using Handler = std::function<Value(const Value::Array& arguments, Context& context)>;

  // The message's type says which action the function serves.
  template <Request Message>
  void Add(typename Message::Reply (*serve)(const Message&, Context&)) {
    add(Message::kModule, Message::kAction, [serve](const Value::Array& arguments, Context& context) {
      return Encode(serve(FromArguments<Message>(arguments), context));
    });
  }

  // Null for an unknown action.
  const Handler* Find(const std::string& module, const std::string& action) const;

  // Serves a request that has come over no link. A refusal is thrown, and undoes nothing.
  template <Request Message>
  typename Message::Reply Serve(const Message& message, Context& context) const {
    const std::string action(Message::kAction);
    const Handler& handler = handlers_.at({std::string(Message::kModule), action});
    return DecodeAs<typename Message::Reply>(handler(ArgumentsOf(message), context), action);
  }

 private:
  void add(std::string_view module, std::string_view action, Handler handler);

  std::map<std::pair<std::string, std::string>, Handler> handlers_;
};

}  // namespace tormelix::server
