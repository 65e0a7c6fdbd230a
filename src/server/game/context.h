// What a handler works with while it serves one request of one player.
#pragma once

#include <set>
#include <vector>

#include "base/clock.h"
#include "content/messages/arguments.h"
#include "content/save_data.h"
#include "content/tables/tables.h"
#include "server/game/random.h"

namespace tormelix::server {

class World;
class ChatWorld;

struct Context {
  // Change it freely: it is stored, and the client told what differs, once the handler has returned.
  UserSaveData save;
  const Tables& tables;
  const Clock& clock;
  const int64_t now = clock.Seconds();  // One instant for the whole request.
  Random& random;

  Value ledgers;
  std::vector<PushMessage> pushes;
  World* world = nullptr;     // What all players share; absent where a handler is served without a server.
  ChatWorld* chat = nullptr;  // The world channel and the private talks; absent as `world` is.
  bool gmRight = false;       // Only a server started for development grants it.
  // Reloads the tables whose files have changed, and answers their paths; absent where a handler is served without a
  // server.
  std::function<std::vector<std::string>()> reimportTables{};
  // Records that the client works on in place, and that the handler has replaced whole: the update carries them.
  std::set<std::string, std::less<>> replacedRecords;
  // Items whose amounts the reply carries even when they have not changed.
  std::set<int> reportedItems;
  // Items that the request has asked to hand in. The client has spent them already, so a refusal tells it their true
  // amounts, also of those that the player has none of.
  std::set<int> soughtItems;

  // A ledger is what a module keeps about the player and the client never sees: a record with a `kName`.
  template <Record Ledger>
  Ledger Load() const {
    const Value* stored = ledgers.Find(Ledger::kName);
    return stored ? DecodeAs<Ledger>(*stored, std::string(Ledger::kName)) : Ledger{};
  }

  template <Record Ledger>
  void Keep(const Ledger& ledger) {
    ledgers.Set(Ledger::kName, Encode(ledger));
  }

  // Throws when there is none.
  World& GetWorld() const;

  // Calls a function of the client, after the reply.
  template <Push Message>
  void PushAfterReply(const Message& message) {
    pushes.push_back(EnvelopeOf(message));
  }
};

// An ordinary "no", such as a price that the player cannot pay. Whatever the handler has changed is undone; the client
// gets `ok` false, the text as `msg`, and its true amounts.
struct Refusal {
  std::string text;
};

template <class Condition>
void Require(const Condition& holds, std::string_view refusalText) {
  if (!holds) throw Refusal{std::string(refusalText)};
}

}  // namespace tormelix::server
