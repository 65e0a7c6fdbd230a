#include "server/game/world.h"

#include <random>

#include "server/game/context.h"

namespace tormelix::server {
namespace {

struct CrewRecord {
  static constexpr std::string_view kName = "crew";
  // Text, since a whole 64 bits would not survive every number form of the store's records.
  std::string Seed;
  TORMELIX_FIELDS(Seed)
};

}  // namespace

World::World(Store& store, const Tables& tables, std::optional<uint64_t> seed) : store_(store), tables_(tables) {
  auto transaction = store_.Begin();
  CrewRecord record = Load<CrewRecord>();
  if (record.Seed.empty()) {
    const uint64_t fresh = seed ? *seed : (uint64_t{std::random_device()()} << 32 | std::random_device()());
    record.Seed = std::to_string(fresh);
    Keep(record);
  }
  crewSeed_ = std::stoull(record.Seed);
  transaction.Commit();
}

World& Context::GetWorld() const {
  Assert(world, "this request needs the world of a game server");
  return *world;
}

UserSaveData World::LoadSave(int64_t userId) const {
  return DecodeAs<UserSaveData>(store_.LoadPlayer(userId).save, "save");
}

const Crew& World::GetCrew() {
  if (!crew_) crew_ = std::make_unique<Crew>(tables_, crewSeed_);
  return *crew_;
}

}  // namespace tormelix::server
