// The star map as the guide sees it.
#pragma once

#include <memory>

#include "screens/common/guide_targets.h"

namespace tormelix::UNIVERSE {

class clsUniverse;

std::shared_ptr<GUIDE_TARGETS::StarMap> MakeGuideStarMap(std::weak_ptr<clsUniverse> universe);

}  // namespace tormelix::UNIVERSE
