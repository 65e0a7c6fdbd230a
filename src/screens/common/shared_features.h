// The windows that more than one family of screens opens.
#pragma once

#include "screens/common/features.h"

namespace tormelix::msg::colony {
struct ColonySyncData;
}

namespace tormelix::FEATURES {

inline constexpr Window kBuyEnergy{"BUY_ENERGY"};
inline constexpr Window kBuyGold{"BUY_GOLD"};
inline constexpr Window kStore{"STORE_WINDOW"};
inline constexpr Window kSummonCamp{"SUMMON_CAMP_WINDOW"};
// With the name of the tab.
inline constexpr Feature<std::string_view> kSummonCampTab{"SUMMON_CAMP_WINDOW.tab"};
// The camp on its star-skill tab, as a window that a table can name.
inline constexpr Window kSummonCampStarSkill{"SUMMON_CAMP_WINDOW.starskill"};
// The ranking window on a tab, such as "CONSTELLATION"; the plain window opens on the ladder.
inline constexpr Window kRanking{"RANKING_LIST_WINDOW_EX"};
inline constexpr Feature<std::string_view> kRankingTab{"RANKING_LIST_WINDOW_EX.tab"};
// News of the colony that came by another way than its own sync, such as a GM invasion: the open colony screen takes
// it in and marks its planets.
inline constexpr Feature<const msg::colony::ColonySyncData&> kColonyNews{"COLONY_UI.news"};

}  // namespace tormelix::FEATURES
