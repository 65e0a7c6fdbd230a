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

  // What falls due by the clock for a player who is connected, run once a minute of the clock. `before` is the save as
  // it was stored, before the server brought it up to the present; `since` is the instant of the run before.
  using DueJob = std::function<void(const UserSaveData& before, Context& context, int64_t since)>;
  void AddDue(DueJob job) { dueJobs_.push_back(std::move(job)); }
  const std::vector<DueJob>& DueJobs() const { return dueJobs_; }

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
  std::vector<DueJob> dueJobs_;
};

}  // namespace tormelix::server
