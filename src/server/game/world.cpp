#include "server/game/world.h"

#include <fmt/format.h>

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
  // Such a store fails every request, so that the crew is never asked for.
  if (store_.Fault() || store_.Lost()) return;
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

UserSaveData World::LoadSave(int64_t userId) const { return SaveOf(userId, store_.LoadPlayer(userId).save); }

UserSaveData World::SaveOf(int64_t userId, const Value& save) const {
  try {
    return DecodeAs<UserSaveData>(save, "save");
  } catch (const Error& error) {
    throw store_.Broken(fmt::format("the save of player {}", userId), error.what());
  }
}

const Crew& World::GetCrew() {
  if (!crew_) crew_ = std::make_unique<Crew>(tables_, crewSeed_);
  return *crew_;
}

}  // namespace tormelix::server
