/*
 * Lends nodes out of named pools and takes them back for reuse. GetCProtoByKey moves a node from
 * the free list, or a newly created one, into inUse, and FreeCProtoByKey moves it back. The timed
 * sweep empties the free lists, so a freed node is reused only when it is asked for before the
 * next sweep.
 */
#include "ui/node_pool.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/runtime.h"
#include "core/timer.h"
#include "engine/director.h"

namespace tormelix::PROTO {
namespace {

constexpr double kSweepPeriod = 1;

struct Pool {
  std::unordered_map<const engine::Node*, engine::NodePtr> inUse;
  // The node that was freed last is at the back.
  std::vector<engine::NodePtr> free;
};

// A pool is named by its prefix and its key, and found without building a name.
using PoolName = std::pair<std::string, std::string>;
using PoolView = std::pair<std::string_view, std::string_view>;

// Compares the prefix first and then the key, so {"a", "bc"} and {"ab", "c"} stay two pools.
struct PoolOrder {
  using is_transparent = void;
  static PoolView view(const PoolName& name) { return {name.first, name.second}; }
  static PoolView view(const PoolView& name) { return name; }
  bool operator()(const auto& left, const auto& right) const { return view(left) < view(right); }
};

struct State {
  std::map<PoolName, Pool, PoolOrder> protoCacheMap;
};

auto& pools() { return ModuleState<State>().protoCacheMap; }

}  // namespace

engine::NodePtr GetCProtoByKey(std::string_view prefix, std::string_view key,
                               const std::function<engine::NodePtr()>& create,
                               const std::function<void(engine::Node&)>& recover) {
  const PoolView name{prefix, key};
  auto place = pools().lower_bound(name);
  // lower_bound gives the first pool that is not below the name. If the name is below that one,
  // the pool is absent, and the place is the right hint for adding it.
  if (place == pools().end() || PoolOrder()(name, place->first)) {
    place = pools().emplace_hint(place, PoolName(prefix, key), Pool());
  }
  Pool& pool = place->second;
  engine::NodePtr node;
  if (pool.free.empty()) {
    node = create();
  } else {
    node = std::move(pool.free.back());
    pool.free.pop_back();
    if (recover) recover(*node);
  }
  pool.inUse.emplace(node.get(), node);
  return node;
}

void FreeCProtoByKey(std::string_view prefix, std::string_view key, engine::Node& node,
                     const std::function<void(engine::Node&)>& afterFree) {
  const auto pool = pools().find(PoolView{prefix, key});
  if (pool == pools().end()) return;
  // Extracting the entry makes a second call for the same node find nothing, so a node cannot get
  // into the free list twice.
  auto entry = pool->second.inUse.extract(&node);
  if (!entry) return;
  pool->second.free.push_back(std::move(entry.mapped()));
  if (afterFree) afterFree(node);
}

void TryReleaseFreedCProto() {
  for (auto& [key, pool] : pools()) pool.free.clear();
  // A pool with nodes on loan stays, since FreeCProtoByKey needs its inUse entries.
  std::erase_if(pools(), [](const auto& entry) { return entry.second.inUse.empty(); });
  ReleaseResource();
}

void ReleaseResource() { GetDirector().GetResources().PurgeUnused(); }

void SystemStartup() { TIMER::CallFre(kSweepPeriod, TryReleaseFreedCProto); }

}  // namespace tormelix::PROTO
