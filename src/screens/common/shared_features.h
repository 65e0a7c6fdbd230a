// The windows that more than one family of screens opens.
#pragma once

#include "screens/common/features.h"

namespace tormelix::FEATURES {

inline constexpr Window kBuyEnergy{"BUY_ENERGY"};
inline constexpr Window kBuyGold{"BUY_GOLD"};
inline constexpr Window kStore{"STORE_WINDOW"};
inline constexpr Window kSummonCamp{"SUMMON_CAMP_WINDOW"};
// With the name of the tab.
inline constexpr Feature<std::string_view> kSummonCampTab{"SUMMON_CAMP_WINDOW.tab"};

}  // namespace tormelix::FEATURES
