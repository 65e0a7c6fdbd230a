// What all the players of a game server share: the crew of rival commanders, and the records of modes that set
// players against one another, such as the ladder's ranks. Handlers reach it through `Context::world`; it lives as
// long as the service, and its records are written in the transaction of the request that changes them.
#pragma once

#include <memory>

#include "base/codec.h"
#include "content/save_data.h"

#include "server/crew/crew.h"
#include "server/store/store.h"

namespace tormelix::server {

class World {
 public:
  // The crew's seed is the store's when it has one; otherwise `seed`, or an unpredictable one, which it keeps.
  World(Store& store, const Tables& tables, std::optional<uint64_t> seed);

  // Made at the first call, which takes a moment.
  const Crew& GetCrew();

  // Another player's save as last stored; throws for an unknown id.
  UserSaveData LoadSave(int64_t userId) const;
  // A player's stored save as its record. One that has the wrong shape is as broken as one that cannot be read.
  UserSaveData SaveOf(int64_t userId, const Value& save) const;

  template <Record Kept>
  Kept Load() const {
    const std::optional<Value> stored = store_.FindRecord(Kept::kName);
    return stored ? DecodeAs<Kept>(*stored, std::string(Kept::kName)) : Kept{};
  }

  template <Record Kept>
  void Keep(const Kept& record) {
    store_.SaveRecord(Kept::kName, Encode(record));
  }

 private:
  Store& store_;
  const Tables& tables_;
  uint64_t crewSeed_ = 0;
  std::unique_ptr<Crew> crew_;
};

}  // namespace tormelix::server
