// Requests to the game server, and the calls that it pushes.
//
//   NETWORK::Send(msg::pay::CheckBill{.billId = id}, [self = Ref(this)](const auto& reply) { self->show(reply.ok); });
#pragma once

#include <functional>

#include "content/messages/arguments.h"

namespace tormelix::NETWORK {

// Opens the calls by which the server replies, kicks and restarts.
void Init();

using ReplyCallback = std::function<void(const Value& reply)>;
using FailureCallback = std::function<void()>;

// Whether a request with a reply handler locks the screen until the answer. What a closing window hands in, whose
// answer the player need not wait for, goes `Unmasked`.
enum class Mask { Masked, Unmasked };

// Asks the server to run one action. The request waits while the link is down, and takes effect once.
//
// With `onReply`, a loading mask locks the screen until the answer. `onReply` runs for the code SUCCESS, and before the
// reply's changes are applied to the player. For any other code the player is shown a box, and `onFailure` runs.
void Send(std::string_view moduleName, std::string_view actionName, int channelId, ReplyCallback onReply,
          Value::Array arguments, FailureCallback onFailure = {}, Mask mask = Mask::Masked);

// Lets the server call a function. Nothing else can be reached by a push.
using PushHandler = std::function<void(const Value::Array& arguments)>;
void OnPush(std::string_view moduleName, std::string_view functionName, PushHandler handler);

// Every later request carries the session.
void SetSession(Session session);
const std::optional<Session>& GetSession();

// Receives the `globalUpdate` of each successful reply.
void SetUpdateSink(std::function<void(const Value& globalUpdate)> sink);

// Whether a request is on its way, which takes real time however fast the frames run.
bool IsAwaitingReply();

// Dispatches one packet from the server.
void GDoProtocol(std::string_view packet);

namespace detail {
Decoder ReplyDecoder(std::string_view actionName);
void LogProblems(const Decoder& decoder);
void LogRefusedPush(std::string_view functionName, const Error& error);
}  // namespace detail

// Lets a callback take the message's own form of the reply.
template <Request Message>
ReplyCallback Decoding(std::function<void(const typename Message::Reply&)> onReply) {
  return [onReply = std::move(onReply)](const Value& record) {
    // The action has happened, so a field that does not fit must not cost the player the rest of the answer.
    Decoder decoder = detail::ReplyDecoder(Message::kAction);
    typename Message::Reply reply{};
    Decode(record, reply, decoder);
    detail::LogProblems(decoder);
    onReply(reply);
  };
}

template <Request Message>
void Send(const Message& message, std::function<void(const typename Message::Reply&)> onReply = {},
          FailureCallback onFailure = {}) {
  Send(Message::kModule, Message::kAction, 0, onReply ? Decoding<Message>(std::move(onReply)) : nullptr,
       ArgumentsOf(message), std::move(onFailure));
}

// A push whose arguments do not fit the message is logged and dropped.
template <Push Message>
void OnPush(std::function<void(const Message&)> handler) {
  OnPush(Message::kModule, Message::kFunction, [handler = std::move(handler)](const Value::Array& arguments) {
    std::optional<Message> message;
    try {
      message = FromArguments<Message>(arguments);
    } catch (const Error& error) {
      detail::LogRefusedPush(Message::kFunction, error);
    }
    if (message) handler(*message);
  });
}

}  // namespace tormelix::NETWORK
