// The player's dealings with the server. What the server sends may not fit this version of the game: each misfit is
// logged and skipped, and costs the player nothing else.
#pragma once

#include "net/network.h"

namespace tormelix {

struct EquipmentSaveData;
struct RoleSaveData;
struct UserSaveData;

struct ServerDataDecoder : Decoder {
  ServerDataDecoder() : Decoder("player", Mode::Lenient) {}

  void LogProblems() const;
};

// `key` says in the log where the value lay.
template <class T>
std::optional<T> DecodeServerData(const Value& key, const Value& value) {
  ServerDataDecoder decoder;
  T data{};
  const bool fits = codec::DecodeEntry(key, value, data, decoder);
  decoder.LogProblems();
  return fits ? std::optional(std::move(data)) : std::nullopt;
}

// Each logs an id without a row.
bool IsKnownRole(int typeId);
bool IsKnownItem(int typeId);
bool IsKnownEquipment(int typeId);

// Leaves out what has no row, and lets each record's key say what it is.
void DropUnknown(RoleSaveData& role);
void DropUnknown(UserSaveData& save);

// Whether a reply says `ok` false.
bool IsRefusal(const Value& reply);
// Whether a reply says `ok` false. Its reason is shown as a tip.
bool ShowRefusal(const Value& reply);

// For the actions whose callers take a reply to mean that the action has happened. `onFailure` runs when the server
// refuses, as well as for a failed reply.
template <Request Message>
void SendUnlessRefused(const Message& message, std::function<void(const typename Message::Reply&)> onDone,
                       NETWORK::FailureCallback onFailure = {}, NETWORK::Mask mask = NETWORK::Mask::Masked) {
  const auto onReply = [onDone = NETWORK::Decoding<Message>(std::move(onDone)), onFailure](const Value& reply) {
    if (!IsRefusal(reply)) return onDone(reply);
    // Undone first, so that the reason shows where the player is left rather than on a scene that goes.
    if (onFailure) onFailure();
    ShowRefusal(reply);
  };
  NETWORK::Send(Message::kModule, Message::kAction, 0, onReply, ArgumentsOf(message), std::move(onFailure), mask);
}

}  // namespace tormelix
