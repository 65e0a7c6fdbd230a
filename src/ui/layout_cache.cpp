/*
 * Loads a layout file on its first request and counts holders per path. AcquireLayout raises the
 * count and notes the second, ReleaseLayout lowers it, and the sweep drops entries that nobody
 * holds.
 */
#include "ui/layout_cache.h"

#include <map>

#include "core/log.h"
#include "core/runtime.h"
#include "core/time.h"
#include "core/timer.h"
#include "engine/director.h"
#include "ui/node_pool.h"

namespace tormelix::UI_BASE {
namespace {

struct CachedLayout {
  engine::NodePtr tree;
  int holders = 0;
  int64_t handOutSecond = 0;
};

struct State {
  std::map<std::string, CachedLayout> widgetMap;
};

auto& layouts() { return ModuleState<State>().widgetMap; }

int64_t currentSecond() { return static_cast<int64_t>(TIME::GetTimeOfDay()); }

void sweep() {
  const size_t dropped = std::erase_if(layouts(), [](const auto& entry) {
    const auto& [path, layout] = entry;
    // A tree handed out at 12.3 is stamped 12, so even without holders it stays until the clock
    // reaches 13.
    if (layout.holders > 0 || layout.handOutSecond >= currentSecond()) return false;
    GPrintf("autorelease:{}", path);
    return true;
  });
  // The purge must follow the erase, because until then the dropped trees still hold their
  // resources.
  if (dropped > 0) PROTO::ReleaseResource();
}

}  // namespace

void Init() { TIMER::CallFre(0, sweep); }

engine::NodePtr AcquireLayout(const std::string& jsonPath, bool original) {
  if (!layouts().contains(jsonPath)) layouts().emplace(jsonPath, CachedLayout{GetDirector().LoadLayout(jsonPath)});
  CachedLayout& layout = layouts().at(jsonPath);
  ++layout.holders;
  layout.handOutSecond = currentSecond();
  if (!original) return layout.tree->Clone();
  // Its last holder may have been released without taking it off the screen.
  layout.tree->RemoveFromParent();
  return layout.tree;
}

// Throws for a path that is not in the map. A held layout is there, since the sweep skips it.
void ReleaseLayout(const std::string& jsonPath) { --layouts().at(jsonPath).holders; }

void GPrintRetainedResource() {
  GPrint("retain widgetList:");
  for (const auto& [path, layout] : layouts()) GPrint(fmt::format("jsonPath:{} count:{}", path, layout.holders));
}

}  // namespace tormelix::UI_BASE
