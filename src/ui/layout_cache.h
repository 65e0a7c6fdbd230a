// One loaded tree for each layout file in use. Screens get clones of it, and singletons the tree itself.
#pragma once

#include <string>

#include "engine/node.h"

namespace tormelix::UI_BASE {

// Starts the sweep, which drops a layout once nobody holds it and the second of its last hand-out is over.
void Init();

// Every AcquireLayout is paired with one ReleaseLayout.
engine::NodePtr AcquireLayout(const std::string& jsonPath, bool original);
void ReleaseLayout(const std::string& jsonPath);

void GPrintRetainedResource();

}  // namespace tormelix::UI_BASE
