#include "ui/node_pool.h"

#include <fmt/core.h>

#include <map>
#include <unordered_map>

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

struct State {
  std::map<std::string, Pool> protoCacheMap;
};

auto& pools() { return ModuleState<State>().protoCacheMap; }

std::string poolKey(std::string_view prefix, std::string_view key) { return fmt::format("{}#{}", prefix, key); }

}  // namespace

engine::NodePtr GetCProtoByKey(std::string_view prefix, std::string_view key,
                               const std::function<engine::NodePtr()>& create,
                               const std::function<void(engine::Node&)>& recover) {
  Pool& pool = pools()[poolKey(prefix, key)];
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
  const auto pool = pools().find(poolKey(prefix, key));
  if (pool == pools().end()) return;
  auto entry = pool->second.inUse.extract(&node);
  if (!entry) return;
  pool->second.free.push_back(std::move(entry.mapped()));
  if (afterFree) afterFree(node);
}

void TryReleaseFreedCProto() {
  for (auto& [key, pool] : pools()) pool.free.clear();
  std::erase_if(pools(), [](const auto& entry) { return entry.second.inUse.empty(); });
  ReleaseResource();
}

void ReleaseResource() { GetDirector().GetResources().PurgeUnused(); }

void SystemStartup() { TIMER::CallFre(kSweepPeriod, TryReleaseFreedCProto); }

}  // namespace tormelix::PROTO
