// Keeps costly nodes for reuse, and once a second lets go of those and of the textures that nobody needs.
#pragma once

#include <functional>
#include <string_view>

#include "engine/node.h"

namespace tormelix::PROTO {

// The node of this pool that was handed back last, after `recover`; or else a new one from `create`.
engine::NodePtr GetCProtoByKey(std::string_view prefix, std::string_view key,
                               const std::function<engine::NodePtr()>& create,
                               const std::function<void(engine::Node&)>& recover = {});

// Does nothing unless the pool has handed the node out.
void FreeCProtoByKey(std::string_view prefix, std::string_view key, engine::Node& node,
                     const std::function<void(engine::Node&)>& afterFree = {});

// The sweep: drops the free nodes, and then whatever only they held.
void TryReleaseFreedCProto();

// Purges the textures that no node holds.
void ReleaseResource();

void SystemStartup();

}  // namespace tormelix::PROTO
